/*
 * Boots the client to the title, starts it into Home, lets one request fail there, and follows the
 * error through its dialog and a reboot back to the title.
 */
#include <gtest/gtest.h>

#include "src/login/Authentication.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/BackendHeartbeatAPI.h"
#include "src/strings/StringTable.h"
#include "src/strings/StringTableKey.h"
#include "src/ui/NotificationDialog.h"
#include "tests/testing/ShippedClientFixture.h"

namespace Orvik::Testing {
namespace {

// The client on its shipped catalog and scenes, with the registrations it makes at start.
using ShippedRoadTest = ShippedClientFixture;

TEST_F(ShippedRoadTest, TheTitleStartGoesHomeAndABackendErrorThereShowsItsDialogThenRebootsToTheTitle) {
    ASSERT_TRUE(BootToTitle());
    ASSERT_TRUE(StartToHome());
    EXPECT_EQ(Calls("Heartbeat"), 1);
    EXPECT_TRUE(app().OpenErrorNotices().empty());

    // A request of home that the backend no longer answers.
    SetBackendReachable(false);
    // The task is forgotten because the outcome is watched through the dialog, not through the
    // request.
    RemoteAPI::BackendHeartbeatAPI().Heartbeat(RemoteAPI::APIContext(Authentication::Authentication::Instance()->CurrentSession())).Forget();
    auto* dialog = Shown<UI::NotificationDialog>();
    ASSERT_NE(dialog, nullptr);
    const auto texts = StringTable::Load();
    EXPECT_EQ(dialog->titleText->text(), texts->GetLocalized(StringTableKey::Error));
    EXPECT_EQ(dialog->messageText->text(), texts->GetLocalized(StringTableKey::NetworkError));
    EXPECT_EQ(app().CurrentSceneName(), "Home") << "nothing moves until the dialog is closed";

    // The backend answers again before OK is clicked, so the reboot set off by the click does not
    // run into the same error.
    SetBackendReachable(true);
    ASSERT_TRUE(Click(dialog->okButton.get()));
    // The first boot already logged this line once, so a count of 2 marks the second run.
    ASSERT_TRUE(RunUntil([&] { return log->Count("Run as client") == 2; }, 600)) << "the reboot ran the boot scene again";
    ASSERT_TRUE(OnScene("Title"));
    EXPECT_TRUE(app().OpenErrorNotices().empty());
}

}  // namespace
}  // namespace Orvik::Testing
