/*
 * Boots the app with an automatic login on the command line and checks that it arrives logged in
 * at one live home scene, whose opening sequence leaves a single "full" entry.
 */
#include <gtest/gtest.h>

#include "src/app/Boot.h"
#include "src/home/scene/HomeScene.h"
#include "tests/home/lobby/LobbyHomeFixture.h"

namespace Orvik::Home::Testing {
namespace {

class AutoLoginHomeTest : public LobbyHomeFixture {};

TEST_F(AutoLoginHomeTest, AnAutoLoginStartReachesTheHomeSceneLoggedInAndRunsTheSequence) {
    SetCommandLine({"--autologin", "0"});
    ASSERT_TRUE(Boot());
    EXPECT_EQ(app().CurrentSceneName(), "Home");
    EXPECT_EQ(Live<HomeScene>().size(), 1u) << "the shipped home scene, not a stand-in";
    ASSERT_TRUE(auth().LoggedIn());
    PassSequence();
    EXPECT_EQ(entries, std::vector<std::string>{"full"});
    EXPECT_FALSE(App::IsRebooting());
}

}  // namespace
}  // namespace Orvik::Home::Testing
