#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "src/debugging/DebugCredentialRepository.h"
#include "src/debugging/title/DebugCredentialSelector.h"
#include "src/login/CredentialRepository.h"
#include "src/title/TitleTexts.h"
#include "tests/title/TitleSceneFixture.h"

namespace Orvik::Debugging {
namespace {

using DebugCredentialSelectorTitleTest = Orvik::Title::Testing::TitleSceneFixture;

TEST_F(DebugCredentialSelectorTitleTest, AnAccountTheTitleScreenCreatesIsAddedToTheListAndShown) {
    ASSERT_TRUE(Start());
    Authentication::CredentialRepository().Set(TitleId(), nullptr);
    ASSERT_TRUE(Restart());
    auto* go = Platform::Core::GameObject::Create("Selector");
    go->SetActive(false);
    auto* dropdown = go->AddComponent<Platform::UI::Dropdown>();
    Platform::Core::Ref<DebugCredentialSelector> selector(go->AddComponent<DebugCredentialSelector>());
    selector->dropdown = dropdown;
    Platform::Core::Ref<Platform::UI::Dropdown> shown(dropdown);
    int notices = 0;
    auto subscription = selector->OnSelectionChanged().Subscribe([&](const Platform::Reactive::Unit&) { ++notices; });
    go->SetActive(true);
    ASSERT_EQ(dropdown->options.size(), 1u);

    PressStart();
    ASSERT_TRUE(AnswerUserAgreement(true));
    ASSERT_TRUE(AnswerGameBalance(true));
    EXPECT_EQ(AnswerConfirm(true).first, Title::TitleTexts::NewUserTitle);
    ASSERT_TRUE(RunUntil([&] { return !added.empty(); }, 900));

    auto listed = DebugCredentialRepository().GetAll();
    ASSERT_EQ(listed.Count(), 1u);
    EXPECT_EQ(listed[0]->Key, added[0]->Key);
    EXPECT_GE(notices, 1);
    ASSERT_TRUE(selector.get() && shown.get());
    ASSERT_EQ(shown->options.size(), 2u);
    EXPECT_EQ(shown->options[1].text, DebugCredentialSelector::OptionText(*added[0]));
    subscription->Dispose();
}

}  // namespace
}  // namespace Orvik::Debugging
