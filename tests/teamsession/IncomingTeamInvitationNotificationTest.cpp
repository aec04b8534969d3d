/*
 * Checks how long a team-invitation notice stays up, what ends it and what its buttons report. The
 * fixture builds the notice by hand with a real fade tween and counts the finished fade-outs. Show
 * stays pending until it is cancelled or the notice is hidden or destroyed, and in each of these
 * cases its task ends as canceled. The second test follows the button streams up to the notice's
 * destruction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "src/matchmaking/IncomingTeamInvitationNotification.h"
#include "src/ui/DialogParts.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Core::GameObject;
using Platform::Core::Ref;

// A notice whose fade is a 0.1-second alpha tween; every fade-out ends in one rewind of it.
class IncomingTeamInvitationNotificationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Reset here and not only in the initializer, because the first test runs SetUp again for
        // each case on the same fixture object.
        fadeOuts = 0;
        go = GameObject::Create("Notice");
        auto* group = go->AddComponent<Platform::UI::CanvasGroup>();
        auto* tween = go->AddComponent<Platform::Tween::TweenAnimation>();
        tween->duration = 0.1f;
        // The tween keeps a checked reference, so an update after the group is destroyed does
        // nothing.
        Ref<Platform::UI::CanvasGroup> g(group);
        tween->onUpdate = [g](float v) {
            if (g) g->SetAlpha(v);
        };
        tween->onRewind.AddListener([this] { ++fadeOuts; });
        auto* fader = go->AddComponent<UI::FadeBehaviour>();
        notice = go->AddComponent<IncomingTeamInvitationNotification>();
        notice->fadeBehaviour = fader;
        notice->messageText = GameObject::Create("Message", go->transform())->AddComponent<Platform::UI::Text>();
        notice->pendButton = GameObject::Create("Pend", go->transform())->AddComponent<Platform::UI::Button>();
        notice->acceptButton = GameObject::Create("Accept", go->transform())->AddComponent<Platform::UI::Button>();
        notice->declineButton = GameObject::Create("Decline", go->transform())->AddComponent<Platform::UI::Button>();
    }

public:
    // Public because the case lambdas reach these through a reference to this base class, and
    // protected access would not allow that from the derived test class.
    Ref<GameObject> go;
    Ref<IncomingTeamInvitationNotification> notice;
    int fadeOuts = 0;
};

TEST_F(IncomingTeamInvitationNotificationTest, ShowEndsOnlyByCancellationAndTheNoticeFadesOutOnce) {
    struct Case {
        const char* name;
        // What ends the showing; `cts` is the caller's token source.
        std::function<void(IncomingTeamInvitationNotificationTest&, CancellationTokenSource&)> end;
        int fadeOuts;
    };
    const std::vector<Case> cases = {
        {"caller cancels", [](auto&, auto& cts) { cts.Cancel(); }, 1},
        // Hold, then the caller's end of the showing: the second hide meets the first.
        {"hold, then cancel",
         [](auto& t, auto& cts) {
             t.notice->HideAndDestroy().Forget();
             cts.Cancel();
         },
         1},
        {"hold twice", [](auto& t, auto&) {
             t.notice->HideAndDestroy().Forget();
             t.notice->HideAndDestroy().Forget();
         },
         1},
        {"destroyed from outside", [](auto& t, auto&) { Platform::Core::Object::Destroy(t.go.get()); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already run SetUp, so each case first undoes the previous set. The last
        // SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        CancellationTokenSource cts;
        auto showing = notice->Show("Aさんからチームに招待されました。", cts.Token());
        RunFrames(20);
        ASSERT_FALSE(showing.IsCompleted());
        EXPECT_TRUE(notice->fadeBehaviour->Visible());
        EXPECT_EQ(notice->messageText->text(), "Aさんからチームに招待されました。");

        c.end(*this, cts);
        // The task may complete and the object may go in different frames, so both are awaited.
        ASSERT_TRUE(RunUntil([&] { return showing.IsCompleted() && !go; }, 120));
        EXPECT_TRUE(showing.IsCanceled());
        // Leaves time for a surplus second fade-out to be counted.
        RunFrames(20);
        EXPECT_EQ(fadeOuts, c.fadeOuts);
    }
}

TEST_F(IncomingTeamInvitationNotificationTest, ItOutlivesTheSceneAndReportsItsButtonsUntilDestroyed) {
    EXPECT_EQ(go->scene(), engine->DontDestroyOnLoadScene());

    std::vector<std::string> clicks;
    bool completed = false;
    notice->OnPend().Subscribe([&](auto) { clicks.push_back("pend"); });
    // The third callback runs when the stream completes, which destroying the notice must bring
    // about.
    notice->OnAccept().Subscribe([&](auto) { clicks.push_back("accept"); }, nullptr, [&] { completed = true; });
    notice->OnDecline().Subscribe([&](auto) { clicks.push_back("decline"); });
    // Clicked in a different order from the subscriptions, so the list shows the order of the
    // clicks.
    UI::DialogParts::RaiseClick(notice->acceptButton);
    UI::DialogParts::RaiseClick(notice->pendButton);
    UI::DialogParts::RaiseClick(notice->declineButton);
    EXPECT_EQ(clicks, (std::vector<std::string>{"accept", "pend", "decline"}));

    Platform::Core::Object::Destroy(go.get());
    RunFrames(2);
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace Orvik::Testing
