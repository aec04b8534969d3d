/*
 * Walks a returning player from the title's start button to the home scene and its opening
 * sequence. The player and the stored data are prepared in a first run of the app, and a reboot
 * then makes the title start with them in place.
 */
#include <gtest/gtest.h>

#include "platform/backend/BackendClientAPI.h"
#include "src/home/scene/HomeScene.h"
#include "src/title/TitleView.h"
#include "src/ui/DialogParts.h"
#include "tests/home/lobby/LobbyHomeFixture.h"

namespace Orvik::Home::Testing {
namespace {

class TitleRoadHomeTest : public LobbyHomeFixture {
protected:
    // Writes one key for the current player. It needs a session, whose authentication context the
    // request carries, so the player is created first. A failed ASSERT here ends only this helper,
    // not the calling test.
    void SetOwnUserData(const std::string& key, const std::string& json) {
        Platform::Backend::UpdateUserDataRequest request;
        request.AuthenticationContext = auth().CurrentSession()->AuthenticationContext();
        request.Data = {{key, json}};
        auto answer = Await(Platform::Backend::BackendClientAPI::UpdateUserData(std::move(request)));
        ASSERT_FALSE(answer.Error);
    }
};

TEST_F(TitleRoadHomeTest, TheTitleStartOfAReturningPlayerEndsInTheHomeSceneAndItsSequence) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(NewStoredPlayer());
    SetOwnUserData("TutorialProgression", R"({"SurvivorTutorial":true})");
    SetOwnUserData("UserAgreement", R"({"TermsOfUse":"2026-01-02T03:04:05+00:00","GameBalance":"2026-01-02T03:04:05+00:00"})");
    App::Reboot();
    ASSERT_TRUE(RunUntil([&] { return !App::IsRebooting() && App::Instance() && app().CurrentSceneName() == "Title"; }, 900));
    ASSERT_TRUE(RunUntil([&] {
        auto views = Live<Title::TitleView>();
        // The view list is tested first because front() on an empty vector is undefined.
        return !views.empty() && views.front()->startButton->interactable();
    }, 900));
    Settle(60);
    UI::DialogParts::RaiseClick(Live<Title::TitleView>().front()->startButton);
    ASSERT_TRUE(RunUntil([&] { return App::Instance() && app().CurrentSceneName() == "Home"; }, 900));
    EXPECT_EQ(Live<HomeScene>().size(), 1u);
    PassSequence();
    EXPECT_EQ(entries, std::vector<std::string>{"full"});
}

}  // namespace
}  // namespace Orvik::Home::Testing
