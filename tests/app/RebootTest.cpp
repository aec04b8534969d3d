#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Engine.h"
#include "src/app/App.h"
#include "src/app/Boot.h"
#include "src/login/Authentication.h"
#include "src/remoteapi/APIErrors.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/NotificationDialog.h"
#include "tests/app/AppFixture.h"

using namespace Orvik;
using Orvik::Testing::TestSceneSpec;

namespace {

class RebootTest : public Orvik::Testing::AppFixture {
protected:
    int Starts() const { return log->Count("Run as client"); }
    // A restart has ended and the new application shows its first scene, which is `scene`.
    bool Restarted(const std::string& scene = "Title", int maxFrames = 900) {
        bool done = RunUntil([&] { return !App::IsRebooting() && App::Instance() && app().CurrentSceneName() == scene; }, maxFrames);
        RunFrames(2);
        return done;
    }
    // One application object, one login service: no duplicate took itself for the live one.
    void ExpectOneOfEach(const std::string& where) {
        EXPECT_EQ(Live<App>().size(), 1u) << where;
        EXPECT_EQ(Live<Authentication::Authentication>().size(), 1u) << where;
        EXPECT_TRUE(Authentication::Authentication::Instance()) << where;
    }
};

TEST_F(RebootTest, TwoRebootsInOneFrameRestartOnce) {
    ASSERT_TRUE(Boot());
    Platform::Core::Ref<App> before(&app());
    App::Reboot();
    App::Reboot();
    ASSERT_TRUE(Restarted());
    EXPECT_FALSE(before);
    EXPECT_EQ(Starts(), 2);
    ExpectOneOfEach("after the restart");
}

// Wherever a second request lands in a running restart (the old scenes unloading, the boot scene
// up, the new application-context scene building), it joins that restart, which ends on the title
// with one application object.
TEST_F(RebootTest, ARebootAskedAtAnyFrameOfARunningRestartJoinsIt) {
    ASSERT_TRUE(Boot());
    for (int frame = 0;; ++frame) {
        int starts = Starts();
        App::Reboot();
        RunFrames(frame);
        if (!App::IsRebooting()) {
            ASSERT_GT(frame, 3) << "a restart takes frames";
            break;
        }
        App::Reboot();
        ASSERT_TRUE(Restarted()) << "second request " << frame << " frames in";
        EXPECT_EQ(Starts(), starts + 1) << "second request " << frame << " frames in";
        ExpectOneOfEach("second request " + std::to_string(frame) + " frames in");
    }
}

TEST_F(RebootTest, ARebootAskedRightAfterARestartEndedRunsAgain) {
    ASSERT_TRUE(Boot());
    App::Reboot();
    ASSERT_TRUE(Restarted());
    App::Reboot();
    ASSERT_TRUE(Restarted());
    EXPECT_EQ(Starts(), 3);
}

// The restart has ended once the new application's first scene job runs: a reboot that scene asks
// for while it prepares is a new restart, not part of the old one.
TEST_F(RebootTest, ARebootTheNewApplicationsFirstSceneAsksForRuns) {
    auto reboots = std::make_shared<int>(2);
    AddScene("Home", TestSceneSpec{.preloadFrames = 1, .rebootsFromPreload = reboots}, Boot::HomeSceneAddress);
    SetCommandLine({"--autologin", "0"});
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(Restarted("Home"));
    ASSERT_TRUE(Restarted("Home"));
    EXPECT_EQ(*reboots, 0);
    EXPECT_EQ(Starts(), 3) << "the first start and both reboots its scene asked for";
    ExpectOneOfEach("after both");
}

TEST_F(RebootTest, AnErrorNoticeEndedByAnotherRestartRebootsNothing) {
    ASSERT_TRUE(Boot());
    app().HandleApiError(RemoteAPI::MaintenanceError("maintenance"));
    ASSERT_TRUE(RunUntil([&] { return Live<UI::NotificationDialog>().size() == 1; }));
    EXPECT_EQ(app().OpenErrorNotices().size(), 1u);
    App::Reboot();  // the title's own restart, while the notice is up
    ASSERT_TRUE(Restarted());
    Settle(180);
    EXPECT_EQ(Starts(), 2) << "the notice went with its application and asked for no second restart";
    ExpectOneOfEach("after the restart");
    EXPECT_TRUE(app().OpenErrorNotices().empty());
}

TEST_F(RebootTest, OpenErrorNoticesAreListedUntilClosed) {
    ASSERT_TRUE(Boot());
    auto notice = app().NotifyError("Error", "The start failed");
    auto information = app().NotifyInformation("Info", "not an error");
    ASSERT_TRUE(RunUntil([&] { return Live<UI::NotificationDialog>().size() == 2; }));
    EXPECT_EQ(app().OpenErrorNotices(), std::vector<std::string>{"Error: The start failed"});
    Settle(30);
    for (auto* dialog : Live<UI::NotificationDialog>())
        if (dialog->messageText->text() == "The start failed") dialog->okButton->onClick.Invoke();
    ASSERT_TRUE(RunUntilDone(notice));
    EXPECT_TRUE(app().OpenErrorNotices().empty());
}

TEST_F(RebootTest, AGoneApplicationRebootsNothing) {
    ASSERT_TRUE(Boot());
    App::Reboot();
    // Mid-restart no application object is live: the request has nothing to restart and joins.
    ASSERT_TRUE(RunUntil([&] { return !App::Instance(); }, 120));
    App::Reboot();
    ASSERT_TRUE(Restarted());
    EXPECT_EQ(Starts(), 2);
}

// Many restarts, each ending a life with dialogs open, leave no more flows waiting and no more
// objects than a few did, and free every old application object.
TEST_F(RebootTest, RepeatedRestartsKeepFlowsAndObjectsFlat) {
    AddScene("Home", {}, Boot::HomeSceneAddress);
    struct Round {
        const char* name;
        std::vector<std::string> commandLine;
        const char* scene;
        int restarts;
    };
    const Round rounds[] = {{"plain", {}, "Title", 50}, {"autologin", {"--autologin", "0"}, "Home", 30}};
    ASSERT_TRUE(Boot());
    for (const auto& round : rounds) {
        SetCommandLine(round.commandLine);
        App::Reboot();
        ASSERT_TRUE(Restarted(round.scene)) << round.name;
        std::vector<Platform::Core::Ref<App>> old;
        std::vector<int> flows, objects;
        for (int i = 0; i < round.restarts; ++i) {
            old.emplace_back(&app());
            // Each life leaves a question and an error notice open for the restart to end.
            App::Confirm("Q", "Sure?").Forget();
            app().HandleApiError(RemoteAPI::MaintenanceError("maintenance"));
            ASSERT_TRUE(RunUntil([&] { return Live<UI::NotificationDialog>().size() == 1 && Live<UI::ConfirmationDialog>().size() == 1; }));
            App::Reboot();
            ASSERT_TRUE(Restarted(round.scene)) << round.name << " restart " << i;
            Settle(30);
            flows.push_back(Platform::Async::TaskScheduler::SuspendedFlowCount());
            objects.push_back(static_cast<int>(Platform::Core::Engine::Require().AllGameObjects().size()));
        }
        for (std::size_t i = 0; i < old.size(); ++i) EXPECT_FALSE(old[i]) << round.name << ": application " << i << " was freed";
        // After a few restarts for warming up, the figures stay where they were.
        const int settled = 5;
        EXPECT_EQ(flows.back(), flows[settled]) << round.name << " suspended flows: " << ::testing::PrintToString(flows);
        EXPECT_EQ(objects.back(), objects[settled]) << round.name << " live objects: " << ::testing::PrintToString(objects);
        ExpectOneOfEach(round.name);
    }
}

}  // namespace
