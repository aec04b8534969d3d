#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "src/tutorial/TutorialPanelAsyncFactory.h"
#include "src/tutorial/widgets/TutorialPanel.h"
#include "tests/tutorial/widgets/TutorialWidgetsFixture.h"

namespace Orvik::Tutorial::Testing {
namespace {

using MaskType = TutorialPanel::MaskType;
using Platform::Core::GameObject;

constexpr MaskType kAllTypes[] = {MaskType::GotoHomeButton,         MaskType::GotoCharacterTopButton, MaskType::GotoGachaTopButton,
                                  MaskType::SelectCharacterButton,  MaskType::OpenStoryListButton,    MaskType::SelectStoryButton,
                                  MaskType::SelectPortableItemButton, MaskType::DrawGacha10Button,    MaskType::SelectGachaCurrencyButton};

std::vector<MaskType> Up(const TutorialPanel& panel) {
    std::vector<MaskType> up;
    for (const auto& [type, cover] : panel.maskMap)
        if (cover->activeSelf()) up.push_back(type);
    return up;
}

using TutorialPanelTest = TutorialWidgetsFixture;

TEST_F(TutorialPanelTest, TheShippedPanelLeavesUpOnlyTheAskedCoverAndAnswersTheButtonInIt) {
    auto* panel = Create<TutorialPanelAsyncFactory>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->maskMap.size(), std::size(kAllTypes)) << "a cover for every type";
    for (auto type : kAllTypes) {
        SCOPED_TRACE(static_cast<int>(type));
        auto* button = panel->MaskButton(type);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Up(*panel), std::vector<MaskType>{type});
        EXPECT_TRUE(button->transform()->IsChildOf(panel->maskMap.at(type)->transform())) << "the button of that cover";
    }
}

// A panel built by hand: a cover with a button below it, one with none, and none for the rest.
class HandMadePanelTest : public TutorialWidgetsFixture {
protected:
    void SetUp() override {
        TutorialWidgetsFixture::SetUp();
        auto* root = GameObject::Create("Panel");
        panel = root->AddComponent<TutorialPanel>();
        auto* withButton = GameObject::Create("Home", root->transform());
        auto* holder = GameObject::Create("Holder", withButton->transform());
        homeButton = GameObject::Create("Button", holder->transform())->AddComponent<Platform::UI::Button>();
        homeButton->gameObject()->SetActive(false);
        panel->maskMap[MaskType::GotoHomeButton] = withButton;
        panel->maskMap[MaskType::DrawGacha10Button] = GameObject::Create("Gacha", root->transform());
    }
    TutorialPanel* panel = nullptr;
    Platform::UI::Button* homeButton = nullptr;
};

TEST_F(HandMadePanelTest, ATypeWithoutACoverHidesEveryCoverAndAnswersNone) {
    ASSERT_NE(panel->MaskButton(MaskType::GotoHomeButton), nullptr);
    EXPECT_EQ(panel->MaskButton(MaskType::SelectStoryButton), nullptr);
    EXPECT_TRUE(Up(*panel).empty());
}

TEST_F(HandMadePanelTest, ACoverWithoutAButtonIsUpAndAnswersNone) {
    EXPECT_EQ(panel->MaskButton(MaskType::DrawGacha10Button), nullptr);
    EXPECT_EQ(Up(*panel), std::vector<MaskType>{MaskType::DrawGacha10Button});
}

TEST_F(HandMadePanelTest, TheButtonIsFoundBelowTheCoverWhileThePanelIsDown) {
    panel->Hide();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->MaskButton(MaskType::GotoHomeButton), homeButton);
    panel->Show();
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
}

TEST(TutorialPanelMaskTypeTest, NumbersConvertWithinTheirRangeOnly) {
    EXPECT_EQ(TutorialPanel::ToMaskType(0), MaskType::GotoHomeButton);
    EXPECT_EQ(TutorialPanel::ToMaskType(8), MaskType::SelectGachaCurrencyButton);
    EXPECT_THROW(TutorialPanel::ToMaskType(-1), std::out_of_range);
    EXPECT_THROW(TutorialPanel::ToMaskType(9), std::out_of_range);
}

}  // namespace
}  // namespace Orvik::Tutorial::Testing
