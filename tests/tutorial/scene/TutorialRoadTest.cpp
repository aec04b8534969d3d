/*
 * Starts the shipped client as a player whose tutorials are all marked undone and follows the
 * title's start button into the battle tutorial. SetUp logs the fixture's player in through the
 * backend's request handler and overwrites the stored progression before the test boots to the
 * title. The test then polls until the tutorial scene is ready, noting each change of overlay text
 * on the way. Once it stops polling it compares the texts, the scene's token and the one networked
 * player with the master data.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "services/backend/BackendService.h"
#include "services/http/HttpRequest.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/settings/AppSetting.h"
#include "src/title/TitleView.h"
#include "src/tutorial/BattleTutorialSceneToken.h"
#include "src/tutorial/scene/BattleTutorialScene.h"
#include "src/tutorial/scene/OrvikGameTutorialStarterServer.h"
#include "src/ui/DialogParts.h"
#include "src/ui/LoadingBarrier.h"
#include "tests/testing/ShippedClientFixture.h"

namespace Orvik::Testing {
namespace {

using nlohmann::json;
using Starter = Tutorial::OrvikGameTutorialStarterServer;

// The shipped client for a player whose survivor tutorial is not done yet.
class TutorialRoadTest : public ShippedClientFixture {
protected:
    void SetUp() override {
        ShippedClientFixture::SetUp();
        // Hands the request straight to the backend object and parses the reply's body. The ticket
        // header is added only when a ticket is given: the login goes without one, the update
        // sends the one the login returned.
        auto call = [&](const std::string& operation, const json& body, const std::string& ticket = {}) {
            Services::Http::HttpRequest request;
            request.method = "POST";
            request.target = "/api/" + operation;
            request.body = body.dump();
            if (!ticket.empty()) request.headers.emplace_back("X-SessionTicket", ticket);
            return json::parse(backend->Handle(request).body);
        };
        // The fixture's player, its tutorials undone.
        auto login = call("LoginWithCustomId", {{"TitleId", AppSetting::BackendTitleId()}, {"CustomId", "shipped-road-player"}});
        ASSERT_TRUE(login.contains("Data")) << login.dump();
        // The update below writes to whichever account this ticket belongs to, so it has to be the
        // same player the client will use.
        ASSERT_EQ(login["Data"]["PlayFabId"], playerId);
        json tutorials = {{"KillerTutorial", false}, {"SurvivorTutorial", false}, {"CharacterStoryTutorial", false},
                          {"GachaTutorial", false}, {"PortableItemTutorial", false}};
        // The progression is stored as a string, so the object is dumped once here and again as
        // part of the request body.
        auto update = call("UpdateUserData", {{"Data", {{"TutorialProgression", tutorials.dump()}}}},
                           login["Data"]["SessionTicket"].get<std::string>());
        ASSERT_TRUE(update.contains("Data")) << update.dump();
    }

    std::string OverlayText() {
        auto* barrier = App::Instance() ? app().loadingBarrier.get() : nullptr;
        if (!barrier || !barrier->gameObject()->activeInHierarchy() || barrier->CurrentFadeState() == UI::FadeBehaviour::FadeState::Out)
            return "";
        return barrier->loadingText ? barrier->loadingText->text() : "";
    }
};

// The title's start takes a new player into the survivor tutorial with the default survivor in
// its default skin, behind the start's three overlay texts in turn; the scene is ready only once
// the game has started there.
TEST_F(TutorialRoadTest, ANewPlayersStartEntersTheSurvivorTutorial) {
    ASSERT_TRUE(BootToTitle());
    Settle(60);
    auto views = Live<Title::TitleView>();
    // Calling front() on an empty vector is undefined, so the test must stop here when no title
    // view is live.
    ASSERT_FALSE(views.empty());
    UI::DialogParts::RaiseClick(views.front()->startButton);

    std::vector<std::string> texts;
    bool readyBeforeStart = false;
    Tutorial::BattleTutorialScene* scene = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        auto text = OverlayText();
        // Only changes are kept: A, A, B is recorded as A, B. An empty reading is skipped, so A,
        // hidden, A counts as one A.
        if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(text);
        auto scenes = Live<Tutorial::BattleTutorialScene>();
        scene = scenes.empty() ? nullptr : scenes.front();
        if (!scene || !scene->IsReady()) return false;
        auto* network = scene->Network();
        auto* server = network ? network->Server() : nullptr;
        auto gameServer = server ? server->GetServerComponent<Network::OrvikGameServer>() : nullptr;
        // Taken on the first poll that finds the scene ready, because a situation created a few
        // frames later would hide a scene that reported ready too early. A missing server counts
        // as not started too.
        readyBeforeStart = !gameServer || !gameServer->Situation();
        return true;
    }, 60 * 90)) << ::testing::PrintToString(texts);
    EXPECT_FALSE(readyBeforeStart);
    EXPECT_EQ(app().CurrentSceneName(), "BattleTutorial");
    ASSERT_NE(scene->TutorialToken(), nullptr);
    EXPECT_EQ(scene->TutorialToken()->PlayerRole, SharedModels::PlayerRole::Survivor);

    const std::vector<std::string> start{Starter::LoadingStageText, Starter::BuildingEnvironmentText, Starter::BuildingStageText};
    std::vector<std::string> seen;
    // Other overlay texts are dropped, while order and repeats are kept. A start text that came
    // back after another one would make four entries and fail the comparison.
    for (const auto& text : texts)
        if (std::find(start.begin(), start.end(), text) != start.end()) seen.push_back(text);
    EXPECT_EQ(seen, start) << ::testing::PrintToString(texts);

    MasterData::CharacterMasterDataRepository characters;
    MasterData::CharacterSkinMasterDataRepository skins;
    auto survivor = Await(characters.GetDefaultSurvivor());
    ASSERT_NE(survivor, nullptr);
    std::string skin;
    // The name stays empty if no skin is marked default, and the last one wins if several are.
    for (const auto& candidate : Await(skins.GetByCharacterId(survivor->Id())))
        if (candidate->IsDefault()) skin = candidate->Id();
    auto* session = scene->Network()->Session();
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->Players().size(), 1u);
    EXPECT_EQ(session->Players()[0]->PlayerId.Get().ToString(), playerId);
    EXPECT_EQ(session->Players()[0]->CharacterWithSkin().CharacterId().ToString(), survivor->Id());
    EXPECT_EQ(session->Players()[0]->CharacterWithSkin().SkinId().ToString(), skin);
}

}  // namespace
}  // namespace Orvik::Testing
