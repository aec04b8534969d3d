/*
 * Exercises the chat strip in an opened chat: which rows stay in view while comments are added and
 * dropped, what a layout does to the faders and the height, and which layout values are refused.
 * SetUp opens the chat and caps the strip before a test adds anything. Add then feeds comments
 * through the lobby controller, and the tests read positions back from the scroll rect and the row
 * transforms.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "src/ui/FadeBehaviour.h"
#include "src/matchmaking/AbstractChatCommentListSmallItem.h"
#include "tests/chat/ChatFixture.h"

using namespace Orvik;
using Orvik::Testing::ChatFixture;

namespace {

// The strip of the shipped overlay holding at most five rows, in its Minimum layout.
class ChatListsTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        ChatUIArg arg;
        arg.SmallLayoutEnabled = true;
        Open(arg, [](Platform::Core::GameObject& root) { root.GetComponent<ChatView>()->smallView->maxLogCount = 5; });
        list = view->smallView.get();
        scroll = list->scrollRect.get();
    }

    // The counter runs on across calls, so rows are named by arrival: Add(5) and then Add(2) give
    // c0 to c6, of which the cap leaves c2 to c6.
    void Add(int count) {
        for (int i = 0; i < count; ++i) lobby->Receive("a", "c" + std::to_string(next++));
    }
    float WorldY(std::size_t index) const {
        return list->Items().at(index)->GetComponent<Platform::UI::RectTransform>()->position().y;
    }

    ChatCommentListSmallView* list = nullptr;
    Platform::UI::ScrollRect* scroll = nullptr;
    int next = 0;
};

TEST_F(ChatListsTest, AScrolledUpReaderKeepsTheSameRowsInView) {
    Add(3);
    // Three rows must already overflow the viewport, or there would be no scrolled position to
    // keep.
    ASSERT_GT(scroll->ScrollableHeight(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.75f);
    const float before = WorldY(1);
    Add(1);
    EXPECT_NEAR(WorldY(1), before, 0.01f) << "a row added below";

    Add(1);  // five rows now
    // Low enough that the removed row's height still fits above.
    scroll->SetVerticalNormalizedPosition(0.5f);
    const float held = WorldY(2);
    Add(1);  // the oldest goes at the same time
    ASSERT_EQ(list->Items().size(), 5u);
    // The value was read at index 2, where c2 stood among c0 to c4. With c0 gone the rows are c1
    // to c5, so the same row is now index 1.
    EXPECT_NEAR(WorldY(1), held, 0.01f) << "the oldest row removed above";
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ChatListsTest, AReaderAtTheBottomFollowsTheNewestRow) {
    Add(5);
    ASSERT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    Add(2);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    const auto viewport = scroll->viewport->GetWorldCorners();
    const auto newest = list->Items().back()->GetComponent<Platform::UI::RectTransform>()->GetWorldCorners();
    EXPECT_NEAR(newest[0].y, viewport[0].y, 0.01f);
    // Rows beyond the cap went, oldest first.
    ASSERT_EQ(list->Items().size(), 5u);
    auto* oldest = dynamic_cast<AbstractChatCommentListSmallItem*>(list->Items().front().get());
    EXPECT_NE(oldest->messageText->text().find("c2"), std::string::npos);
}

TEST_F(ChatListsTest, ALayoutSetsTheInputRowAndTheStripHeight) {
    auto* rect = list->GetComponent<Platform::UI::RectTransform>();
    Add(5);
    // Scrolled to the top first, so that the 0 expected under Minimum comes from the layout change
    // and not from where the added rows left it.
    scroll->SetVerticalNormalizedPosition(1.0f);

    list->SetLayout(ChatViewLayout::Small);
    RunFrames(180);
    EXPECT_TRUE(list->inputFader->Visible());
    EXPECT_TRUE(list->fader->Visible());
    EXPECT_NEAR(rect->sizeDelta().y, list->maxHeight, 0.5f);

    list->SetLayout(ChatViewLayout::Minimum);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f) << "Minimum scrolls to the bottom";
    RunFrames(180);
    EXPECT_FALSE(list->inputFader->Visible());
    EXPECT_NEAR(rect->sizeDelta().y, list->minimumHeight, 0.5f);
    const float width = rect->sizeDelta().x;

    list->SetLayout(ChatViewLayout::Full);
    RunFrames(30);
    EXPECT_FALSE(list->fader->Visible());
    EXPECT_NEAR(rect->sizeDelta().y, list->minimumHeight, 0.5f) << "Full keeps the height";
    EXPECT_EQ(rect->sizeDelta().x, width);
}

TEST_F(ChatListsTest, LayoutsOutsideTheThreeAreRefused) {
    const auto bad = static_cast<ChatViewLayout>(3);
    // Both views are driven through their shared base, so the strip and the large list must refuse
    // alike, down to the message.
    for (AbstractChatCommentListView* target : {static_cast<AbstractChatCommentListView*>(list),
                                                static_cast<AbstractChatCommentListView*>(view->largeView.get())}) {
        try {
            target->SetLayout(bad);
            ADD_FAILURE() << "accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "layout");
        }
    }
}

}  // namespace
