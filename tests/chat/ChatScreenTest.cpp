/*
 * Drives an opened chat from its controllers to the screen and back. A received comment waits for
 * a name read, then joins the view's comments and the list that the current layout uses; typed
 * text goes the other way, through the length check to the controller. The tests open the chat
 * with Arg, act through controllers, buttons or SwitchLayout, and run frames where fades,
 * throttling or answered reads need time. A test that holds name reads has to set holdReads before
 * those reads begin.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/ScriptedInputBackend.h"
#include "src/matchmaking/AbstractChatCommentListLargeItem.h"
#include "src/matchmaking/ChatSettingMenu.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"
#include "src/matchmaking/AbstractChatCommentListSmallItem.h"
#include "tests/chat/ChatFixture.h"

using namespace Orvik;
using Orvik::Testing::ChatFixture;

namespace {

// The two layout flags say where SwitchLayout may go. Minimum needs no flag: with both off the
// chat simply stays there.
ChatUIArg Arg(ChatType type, bool small, bool large, bool hideWhenClosed = false) {
    ChatUIArg arg;
    arg.DefaultChatType = type;
    arg.SmallLayoutEnabled = small;
    arg.LargeLayoutEnabled = large;
    arg.HideOnActiveConnectionClosed = hideWhenClosed;
    return arg;
}

// The helpers act as a user would: they set the input's text and raise clicks on the view's own
// buttons, so the wiring behind a button is tested together with its effect.
class ChatScreenTest : public ChatFixture {
protected:
    bool StripShown() const { return view->smallView->fader->Visible(); }

    void Type(AbstractChatCommentListView& list, const std::string& text) { list.commentInput->SetText(text); }
    void PressSend(AbstractChatCommentListView& list) { UI::DialogParts::RaiseClick(list.sendButton); }

    // The large list has no rows until Full is in use, so switch there first; at() throws on an
    // index past the last row. The cast gives null for a row of another kind.
    AbstractChatCommentListLargeItem* LargeRow(std::size_t index) const {
        return dynamic_cast<AbstractChatCommentListLargeItem*>(view->largeView->Items().at(index).get());
    }
    void PressMenuOf(std::size_t index) { UI::DialogParts::RaiseClick(LargeRow(index)->chatSettingMenuButton); }
    // The word "none" stands for a closed menu, so no test may use it as a player's id.
    std::string OpenMenuFor() const { return view->OpenedMenu() ? view->OpenedMenu()->BackendId : "none"; }
};

TEST_F(ChatScreenTest, TheArgumentPicksTheChannelOnce) {
    // Both channels hold a comment before the chat opens, so the check covers the history as well
    // as what arrives later.
    lobby->Receive("a", "in the lobby");
    team->Receive("b", "in the team");
    Open(Arg(ChatType::Team, true, true));
    EXPECT_EQ(presenter->ActiveController(), team);
    ASSERT_EQ(presenter->ChatControllers().size(), 2u);
    EXPECT_EQ(presenter->ChatControllers()[0], lobby);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"in the team"});
    lobby->Receive("a", "still lobby");
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"in the team"});
}

TEST_F(ChatScreenTest, AChatTypeOutsideLobbyAndTeamIsRefused) {
    // The refusal has to come out of Open itself, not in a later frame.
    EXPECT_THROW(Open(Arg(static_cast<ChatType>(5), true, true)), std::out_of_range);
}

TEST_F(ChatScreenTest, HistoryIsShownInOrderAndCommentsArrivingMeanwhileFollowItOnce) {
    // A full log: arrivals during the replay drop its oldest entries.
    for (int i = 0; i < 100; ++i) lobby->Receive("p" + std::to_string(i % 3), "old " + std::to_string(i));
    // Has to be set before Open, because the replay starts its first name read there.
    holdReads = true;
    // Room for everything in the lists, so every comment shown stays to be checked.
    Open(Arg(ChatType::Lobby, true, true), [](Platform::Core::GameObject& root) {
        auto* v = root.GetComponent<ChatView>();
        v->smallView->maxLogCount = v->largeView->maxLogCount = 200;
    });
    for (std::size_t i = 0; i < 100; ++i) {
        // One name read at a time.
        ASSERT_EQ(heldReads.size(), i + 1);
        // The two arrivals must not start reads of their own yet: the count checked at the top of
        // the next round is still i + 1, so they wait behind the history.
        if (i == 40) {
            lobby->Receive("q", "new 0");
            lobby->Receive("q", "new 1");
        }
        Answer(i);
        RunFrames(1);
    }
    lobby->Receive("q", "new 2");
    // The 100 history reads, the two that waited and the one for "new 2". These last three are
    // outstanding together, so only the replay reads one name at a time.
    ASSERT_EQ(heldReads.size(), 103u);
    for (std::size_t i = 100; i < 103; ++i) Answer(i);
    RunFrames(1);

    std::vector<std::string> expected;
    for (int i = 0; i < 100; ++i) expected.push_back("old " + std::to_string(i));
    expected.insert(expected.end(), {"new 0", "new 1", "new 2"});
    EXPECT_EQ(ShownMessages(), expected);
    EXPECT_EQ(view->Comments().front().PlayerName, "Name-p0");
}

TEST_F(ChatScreenTest, LiveCommentsAppearAsTheirNameReadsEnd) {
    Open(Arg(ChatType::Lobby, true, true));
    holdReads = true;
    lobby->Receive("a", "first");
    lobby->Receive("b", "second");
    ASSERT_EQ(heldReads.size(), 2u);
    // Answered in reverse on purpose: live comments take the order in which their names arrive,
    // unlike the replayed history, which keeps its own.
    Answer(1);
    Answer(0);
    RunFrames(1);
    EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"second", "first"}));
}

TEST_F(ChatScreenTest, AFailedNameReadDropsThatCommentOnly) {
    Open(Arg(ChatType::Lobby, true, true));
    holdReads = true;
    lobby->Receive("a", "lost");
    lobby->Receive("b", "kept");
    // The first held read belongs to the comment from "a". Its failure must not stop the second
    // read, answered next, from showing its comment.
    heldReads[0].second.TrySetException(std::make_exception_ptr(std::runtime_error("read failed")));
    Answer(1);
    RunFrames(1);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"kept"});
}

TEST_F(ChatScreenTest, ShownCommentsHaveFullWidthSignsWhileTheSentTextIsUnchanged) {
    lobby->SetConnected(true);
    Open(Arg(ChatType::Lobby, true, true));
    Type(*view->smallView, "<color=red>x</color>");
    PressSend(*view->smallView);
    EXPECT_EQ(lobby->sent, std::vector<std::string>{"<color=red>x</color>"});
    // Sending only records the text in the fake controller, so the comment coming back from the
    // channel is delivered by hand.
    lobby->Receive("a", lobby->sent.back());
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"＜color=red＞x＜/color＞"});
    // Nothing is added locally for a send.
    EXPECT_EQ(view->Comments().size(), 1u);
}

TEST_F(ChatScreenTest, SendingChecksTheLengthAndAlwaysEmptiesTheInput) {
    struct Case {
        const char* name;
        std::string text;
        bool sent;
        bool refused;
    };
    // Spaces count as text and go out as typed, while an empty input sends nothing and reports
    // nothing. A refused text is lost from the input as well: after the error for 101 units the
    // field is empty.
    const Case cases[] = {
        {"100 units", std::string(100, 'x'), true, false},
        {"101 units", std::string(101, 'x'), false, true},
        {"spaces", "   ", true, false},
        {"empty", "", false, false},
    };
    lobby->SetConnected(true);
    Open(Arg(ChatType::Lobby, true, true));
    for (const auto& c : cases) {
        // One chat serves every case, so both records are emptied before each press.
        lobby->sent.clear();
        app->errors.clear();
        Type(*view->smallView, c.text);
        PressSend(*view->smallView);
        EXPECT_EQ(lobby->sent.size(), c.sent ? 1u : 0u) << c.name;
        if (c.sent) EXPECT_EQ(lobby->sent.front(), c.text) << c.name;
        EXPECT_EQ(app->errors, c.refused ? std::vector<std::string>{"送信できませんでした/テキストが長すぎます"} : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(view->smallView->commentInput->text(), "") << c.name;
    }
}

TEST_F(ChatScreenTest, ReturnSendsButEndingTheEditOtherwiseDoesNot) {
    auto keys = Platform::Input::ScriptedInputBackend::Install();
    lobby->SetConnected(true);
    Open(Arg(ChatType::Lobby, true, true));
    view->SwitchLayout();  // the input row shows in Small
    RunFrames(30);
    auto* input = view->smallView->commentInput.get();
    auto* events = Platform::UI::EventSystem::current();
    events->SetSelectedGameObject(input->gameObject());
    Type(*view->smallView, "by return");
    RunFrames(1);
    // The selection is given a frame to become focus. Without focus the Enter press below would
    // not test the input at all.
    ASSERT_TRUE(input->isFocused());
    keys->KeyPress(Platform::Input::Key::Enter);
    RunFrames(3);
    EXPECT_EQ(lobby->sent, std::vector<std::string>{"by return"});
    EXPECT_EQ(input->text(), "");

    Type(*view->smallView, "left unsent");
    RunFrames(1);
    // Dropping the selection ends the edit without Return: the sent count stays at one and the
    // draft stays in the field.
    events->SetSelectedGameObject(nullptr);
    RunFrames(2);
    EXPECT_EQ(lobby->sent.size(), 1u);
    EXPECT_EQ(input->text(), "left unsent");
}

TEST_F(ChatScreenTest, TheSendButtonFollowsTheInputText) {
    Open(Arg(ChatType::Lobby, true, true));
    auto& list = *view->smallView;
    EXPECT_FALSE(list.sendButton->interactable());
    // A single space is enough to enable the button, in line with spaces being sent as a comment.
    Type(list, " ");
    EXPECT_TRUE(list.sendButton->interactable());
    Type(list, "");
    EXPECT_FALSE(list.sendButton->interactable());
}

TEST_F(ChatScreenTest, VisibilityFollowsTheChannelAndTheHideFlag) {
    struct Case {
        const char* name;
        bool hideWhenClosed;
        bool connected;
        bool shownOnShow;
    };
    // In the first case Show brings up a chat whose channel is closed. In the second the flag
    // keeps that same chat hidden even after Show. In the third the strip is already visible
    // before Show is called.
    const Case cases[] = {
        {"shown though closed", false, false, true},
        {"closed stays hidden", true, false, false},
        {"open shows", true, true, true},
    };
    for (const auto& c : cases) {
        // A fresh controller for each case, in place before Open, so no connection state or
        // subscriber carries over from the previous chat.
        team = std::make_shared<Orvik::Testing::FakeChatController>();
        if (c.connected) team->SetConnected(true);
        Open(Arg(ChatType::Team, true, true, c.hideWhenClosed));
        RunFrames(20);
        // The first state every subscriber gets is false; the replayed true shows again.
        EXPECT_EQ(StripShown(), c.connected) << c.name;
        presenter->Show().Forget();
        RunFrames(20);
        EXPECT_EQ(StripShown(), c.shownOnShow) << c.name;
        // A channel that closes hides the chat whatever the flag says.
        team->SetConnected(true);
        RunFrames(20);
        // The channel was connected just before, so the close is a real change even in the cases
        // that began closed.
        team->SetConnected(false);
        RunFrames(20);
        EXPECT_FALSE(StripShown()) << c.name;
        Platform::Core::Object::Destroy(presenter->gameObject());
        RunFrames(1);
    }
}

TEST_F(ChatScreenTest, LayoutsMoveAsTheEnabledOnesAllow) {
    using L = ChatViewLayout;
    struct Case {
        const char* name;
        bool small;
        bool large;
        bool withLargeView;
        std::vector<L> steps;
    };
    // Each step is one SwitchLayout. With both flags on the round is Small, Full, Minimum and
    // Small again. A layout that is disabled, or that lacks its panel, is passed over, so "large
    // without a panel" ends where it began.
    const Case cases[] = {
        {"neither", false, false, true, {L::Minimum, L::Minimum}},
        {"small only", true, false, true, {L::Small, L::Minimum, L::Small}},
        {"large only", false, true, true, {L::Full, L::Minimum, L::Full}},
        {"both", true, true, true, {L::Small, L::Full, L::Minimum, L::Small}},
        {"both without a panel", true, true, false, {L::Small, L::Minimum}},
        {"large without a panel", false, true, false, {L::Minimum}},
    };
    for (const auto& c : cases) {
        Open(Arg(ChatType::Lobby, c.small, c.large), [&](Platform::Core::GameObject& root) {
            if (c.withLargeView) return;
            auto* v = root.GetComponent<ChatView>();
            // Switching the object off and emptying the reference leaves the view without a panel
            // while the large flag can still be on; the last two cases rest on that difference.
            v->largeView->gameObject()->SetActive(false);
            v->largeView = Platform::Core::Ref<ChatCommentListLargeView>();
        });
        EXPECT_EQ(view->CurrentLayout(), L::Minimum) << c.name;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            view->SwitchLayout();
            EXPECT_EQ(view->CurrentLayout(), c.steps[i]) << c.name << " step " << i;
            // The strip is told of each layout, Full included, although the large list is the one
            // in use there.
            EXPECT_EQ(view->smallView->CurrentLayout(), c.steps[i]) << c.name << " step " << i;
            if (view->largeView) EXPECT_EQ(view->largeView->CurrentLayout(), c.steps[i]) << c.name << " step " << i;
        }
        Platform::Core::Object::Destroy(presenter->gameObject());
        RunFrames(1);
    }
}

TEST_F(ChatScreenTest, TheExpandButtonGivesWayToReduceOnlyWhenNoPanelFollows) {
    Open(Arg(ChatType::Lobby, true, true), [](Platform::Core::GameObject& root) {
        auto* v = root.GetComponent<ChatView>();
        v->largeView->gameObject()->SetActive(false);
        v->largeView = Platform::Core::Ref<ChatCommentListLargeView>();
    });
    auto& small = *view->smallView;
    EXPECT_TRUE(small.expandButton->gameObject()->activeSelf());
    // The chat is now in Small with no panel to grow into, so the next switch can only lead back
    // to Minimum.
    view->SwitchLayout();
    EXPECT_FALSE(small.expandButton->gameObject()->activeSelf());
    EXPECT_TRUE(small.reduceButton->gameObject()->activeSelf());
}

TEST_F(ChatScreenTest, EachListShowsTheNewestHundredOfEverythingSinceActivation) {
    Open(Arg(ChatType::Lobby, false, true));
    // The comments are c0 to c119 and 100 are kept, so the 20 oldest go and c20 becomes the first.
    for (int i = 0; i < 120; ++i) lobby->Receive("a", "c" + std::to_string(i));
    // What no list could show again is not kept.
    ASSERT_EQ(view->Comments().size(), 100u);
    EXPECT_EQ(view->Comments().front().Message, "c20");
    auto& small = *view->smallView;
    auto& large = *view->largeView;
    ASSERT_EQ(small.Items().size(), 100u);
    EXPECT_TRUE(large.Items().empty());

    view->SwitchLayout();  // Full
    ASSERT_EQ(large.Items().size(), 100u);
    EXPECT_EQ(LargeRow(0)->messageText->text(), "c20");
    EXPECT_EQ(LargeRow(99)->messageText->text(), "c119");
    // The list is full, so c120 pushes out the oldest row and takes index 99 itself.
    lobby->Receive("a", "c120");
    EXPECT_EQ(LargeRow(99)->messageText->text(), "c120");
    // The strip, not in use, keeps its old rows until it is rebuilt.
    ASSERT_EQ(small.Items().size(), 100u);

    view->SwitchLayout();  // back to Minimum
    ASSERT_EQ(small.Items().size(), 100u);
    // Back in Minimum the strip is rebuilt from the kept comments, which is how it gains c120, a
    // comment it missed while Full was in use. The text is searched, not compared whole, since a
    // small row also holds the name.
    auto* newest = dynamic_cast<AbstractChatCommentListSmallItem*>(small.Items().back().get());
    EXPECT_NE(newest->messageText->text().find("c120"), std::string::npos);
}

TEST_F(ChatScreenTest, TheMenuOpensOnOthersRowsClosesOnASecondPressAndIsThrottled) {
    Open(Arg(ChatType::Lobby, false, true));
    lobby->Receive("me", "mine");
    lobby->Receive("b", "from b");
    lobby->Receive("c", "from c");
    view->SwitchLayout();  // Full
    RunFrames(1);

    // Row 0 is the player's own comment, so no menu opens. The press still starts the throttle,
    // which is why the one on row 1 right after it is dropped.
    PressMenuOf(0);
    EXPECT_EQ(OpenMenuFor(), "none");
    PressMenuOf(1);
    EXPECT_EQ(OpenMenuFor(), "none") << "a press within 100 ms of the last passes nothing";
    RunFrames(7);
    PressMenuOf(1);
    EXPECT_EQ(OpenMenuFor(), "b");
    RunFrames(7);
    // A press on another player's row replaces the open menu in one go; only a press for the
    // player already shown closes it.
    PressMenuOf(2);
    EXPECT_EQ(OpenMenuFor(), "c");
    // Its profile button asks for the profile and leaves the menu open.
    UI::DialogParts::RaiseClick(view->OpenedMenu()->viewProfileButton);
    RunFrames(1);
    EXPECT_EQ(openedProfiles, std::vector<std::string>{"c"});
    EXPECT_EQ(OpenMenuFor(), "c");
    RunFrames(7);
    PressMenuOf(2);
    EXPECT_EQ(OpenMenuFor(), "none");

    RunFrames(7);
    PressMenuOf(1);
    ASSERT_EQ(OpenMenuFor(), "b");
    view->SwitchLayout();  // leaving Full destroys it
    EXPECT_EQ(OpenMenuFor(), "none");
}

TEST_F(ChatScreenTest, TheMenuStaysInsideItsArea) {
    Open(Arg(ChatType::Lobby, false, true));
    const auto corners = view->menuRootRectTransform->GetWorldCorners();
    struct Case {
        float asked;
        float expected;
    };
    const float middle = (corners[0].y + corners[1].y) / 2.0f;
    // The two huge heights lie far outside the area and must come back as its top and bottom
    // edges, while the middle must pass through unchanged.
    const Case cases[] = {{1e6f, corners[1].y}, {-1e6f, corners[0].y}, {middle, middle}};
    for (const auto& c : cases) {
        // Each height gets its own player id, because a repeated request for one player could
        // count as the second press that closes the menu.
        view->OpenMenu(OpenMenuData{c.asked, "other" + std::to_string(c.asked)});
        auto* menu = view->OpenedMenu();
        ASSERT_NE(menu, nullptr);
        auto* rect = menu->GetComponent<Platform::UI::RectTransform>();
        EXPECT_FLOAT_EQ(rect->position().y, c.expected) << c.asked;
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, view->menuPositionX) << c.asked;
    }
}

}  // namespace
