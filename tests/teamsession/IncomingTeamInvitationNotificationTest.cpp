#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenAnimation.h"
#include "src/matchmaking/IncomingTeamInvitationNotification.h"
#include "src/matchmaking/IncomingTeamInvitationNotificationTemplates.h"
#include "src/ui/DialogParts.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Core::GameObject;
using Platform::Core::Ref;

// The shipped notice; its fade is an alpha tween, and every fade-out ends in one rewind of it.
class IncomingTeamInvitationNotificationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        fadeOuts = 0;
        go = Platform::Core::Instantiate(IncomingTeamInvitationNotificationTemplates::Template().get());
        go->GetComponent<Platform::Tween::TweenAnimation>()->onRewind.AddListener([this] { ++fadeOuts; });
        notice = go->GetComponent<IncomingTeamInvitationNotification>();
    }

public:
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
        TearDown();
        SetUp();
        CancellationTokenSource cts;
        auto showing = notice->Show("Aさんからチームに招待されました。", cts.Token());
        RunFrames(20);
        ASSERT_FALSE(showing.IsCompleted());
        EXPECT_TRUE(notice->fadeBehaviour->Visible());
        EXPECT_EQ(notice->messageText->text(), "Aさんからチームに招待されました。");

        c.end(*this, cts);
        ASSERT_TRUE(RunUntil([&] { return showing.IsCompleted() && !go; }, 120));
        EXPECT_TRUE(showing.IsCanceled());
        RunFrames(20);
        EXPECT_EQ(fadeOuts, c.fadeOuts);
    }
}

TEST_F(IncomingTeamInvitationNotificationTest, ItOutlivesTheSceneAndReportsItsButtonsUntilDestroyed) {
    EXPECT_EQ(go->scene(), engine->DontDestroyOnLoadScene());

    std::vector<std::string> clicks;
    bool completed = false;
    notice->OnPend().Subscribe([&](auto) { clicks.push_back("pend"); });
    notice->OnAccept().Subscribe([&](auto) { clicks.push_back("accept"); }, nullptr, [&] { completed = true; });
    notice->OnDecline().Subscribe([&](auto) { clicks.push_back("decline"); });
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
