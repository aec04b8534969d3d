/*
 * Drives a ticker frame by frame and checks that its two lines work apart: a side line with two
 * pooled elements and a centre line with a single element. Tick puts a text in the queue of the
 * line its type belongs to, and the frames that follow move it into an element once one is free.
 * The fixture builds the ticker with a template and a centre element, and the tests read slots and
 * waiting counts between frames to follow each text from queue to display and out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/survivors/InGameTicker.h"
#include "src/battle/hud/survivors/InGameTickerElement.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::InGameTickerElement;
using Battle::TickType;
using Platform::Core::GameObject;

// A ticker with the shipped game setting's centre types (the exit opening among them, a
// survivor's death not).
class TickerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* object = GameObject::Create("Ticker");
        ticker = object->AddComponent<Battle::InGameTicker>();
        ticker->placeholder = GameObject::Create("Lines", object->transform())->transform();
        auto* elementTemplate = Element("Template", object->transform());
        elementTemplate->gameObject()->SetActive(false);
        ticker->tickerElementTemplate = elementTemplate;
        ticker->centerTicker = Element("Center", object->transform());
        // The references above are assigned after AddComponent, so this frame has to come last:
        // the tests expect the pool to be filled when SetUp returns.
        RunFrames(1);
    }

    static InGameTickerElement* Element(const char* name, Platform::Core::Transform* parent) {
        auto* element = GameObject::Create(name, parent)->AddComponent<InGameTickerElement>();
        element->textUGUI = element->gameObject()->AddComponent<Platform::UI::Text>();
        return element;
    }
    // The side line's texts in slot order; "" for a free slot.
    std::vector<std::string> SideTexts() const {
        std::vector<std::string> texts;
        // IsUsing decides, not the text, so a slot counts as free here even if old text were left
        // in it.
        for (auto* element : ticker->Pool()) texts.push_back(element->IsUsing() ? element->textUGUI->text() : "");
        return texts;
    }

    Battle::InGameTicker* ticker = nullptr;
};

TEST_F(TickerTest, TheSideLineStartsOneTextAFrameAndTheThirdWaitsForAFreeSlot) {
    // An ASSERT, because the slots are indexed directly further down.
    ASSERT_EQ(ticker->Pool().size(), 2u);
    for (auto* element : ticker->Pool()) {
        EXPECT_FALSE(element->gameObject()->activeSelf());
        EXPECT_EQ(element->transform()->parent(), ticker->placeholder.get());
    }
    ticker->Tick("one", TickType::OnDeadSurvivor);
    ticker->Tick("two", TickType::OnExitSurvivor);
    ticker->Tick("three", TickType::OnPickTreasure);
    RunFrames(1);
    EXPECT_EQ(SideTexts(), (std::vector<std::string>{"one", ""}));
    EXPECT_TRUE(ticker->Pool()[0]->gameObject()->activeSelf());
    RunFrames(1);
    EXPECT_EQ(SideTexts(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(ticker->WaitingCount(), 1u);

    // Three seconds after its fade-in the first line fades out and frees its slot for the third.
    RunFrames(175);
    // 177 frames have run since the texts were queued, just short of the three seconds the first
    // line stays up.
    EXPECT_EQ(ticker->WaitingCount(), 1u) << "still shown";
    ASSERT_TRUE(RunUntil([&] { return ticker->WaitingCount() == 0u; }, 30));
    // "two" started one frame after "one", so its slot is still taken when the first one frees and
    // takes "three".
    EXPECT_EQ(SideTexts(), (std::vector<std::string>{"three", "two"}));
    ASSERT_TRUE(RunUntil([&] { return !ticker->Pool()[1]->IsUsing(); }, 30));
    // Read from the element itself, since SideTexts would give "" for a free slot whatever its
    // text.
    EXPECT_EQ(ticker->Pool()[1]->textUGUI->text(), "") << "a freed slot is cleared";
    EXPECT_FALSE(ticker->centerTicker->IsUsing()) << "the side line never takes the centre";
}

TEST_F(TickerTest, CentreTextsQueueOnTheCentreLineOnly) {
    ticker->Tick("exit", TickType::OnExitOpened);
    ticker->Tick("half", TickType::OnHalfTimeAgo);
    // Two frames would be enough for a second text to start if the centre queue could spill over
    // to the side line.
    RunFrames(2);
    EXPECT_TRUE(ticker->centerTicker->IsUsing());
    EXPECT_EQ(ticker->centerTicker->textUGUI->text(), "exit");
    EXPECT_EQ(ticker->CenterWaitingCount(), 1u);
    EXPECT_EQ(SideTexts(), (std::vector<std::string>{"", ""})) << "a free side slot is not taken";
    // The bound of 240 frames leaves room for the first text's display time and its fades.
    ASSERT_TRUE(RunUntil([&] { return ticker->CenterWaitingCount() == 0u; }, 60 * 4));
    EXPECT_EQ(ticker->centerTicker->textUGUI->text(), "half");
}

}  // namespace
}  // namespace Orvik::Testing
