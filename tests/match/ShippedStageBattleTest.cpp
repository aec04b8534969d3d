#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/math/Random.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/scenes/SceneManager.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/InGameSituation.h"
#include "src/masterdata/StageRuleMasterData.h"
#include "src/network/match/OrvikGameLogicServer.h"
#include "tests/match/GameServerFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;

struct ShippedStageCase {
    const char* name;
    const char* stageId;
    const char* scene;
};

void PrintTo(const ShippedStageCase& c, std::ostream* os) { *os << c.name; }

// The match of the game-server tests on a shipped stage scene instead of the code-built floor: its
// spawn points, colliders and navigation, with every warning and error kept.
class ShippedStageBattleTest : public GameServerFixture, public ::testing::WithParamInterface<ShippedStageCase> {
protected:
    void SetUp() override {
        Platform::Math::Random::InitState(68);
        KeepProblems();
        GameServerFixture::SetUp();
        peers[0].Session()->SetStage(GetParam().stageId, 0);
        RunFrames(3);
    }
    // The battle content the client registers, as it registers it.
    void BeforeBoot() override {
        GameServerFixture::BeforeBoot();
        AddShippedBattleContent();
    }
    void BuildStage() override { LoadStageScene(GetParam().scene); }
};

// Four bot survivors and a bot killer run past time-up: the time-up damage downs every survivor,
// and on every peer each downed body's fall ends, so that its dying state goes on (a body whose
// action never ends held it for good).
TEST_P(ShippedStageBattleTest, PastTimeUpNoDownedBodyFreezes) {
    StartGame();
    auto* logic = server->GetServerComponent<Network::OrvikGameLogicServer>().get();
    ASSERT_NE(logic, nullptr);
    auto mains = gameServer->MainCharacters();
    ASSERT_EQ(mains.size(), 5u);
    std::vector<Battle::NetworkCharacter*> survivors;
    for (auto* character : mains) {
        character->SetBot(true);
        if (character->CharacterBehaviour()->IsSurvivor()) survivors.push_back(character);
    }
    ASSERT_EQ(survivors.size(), 4u);
    RunFrames(60);

    // Past time-up the host deals the rule's damage each interval. Each frame every peer's copy of
    // every survivor is watched: once it is down, its fall must end within 5 s (a copy that goes
    // away meanwhile, dead and despawned, has moved on too).
    auto* rule = gameServer->Situation()->Rule().get();
    ASSERT_NE(rule, nullptr);
    const int interval = std::max(1, static_cast<int>(rule->TimeUpDamageInterval()) * 60);
    std::vector<Platform::Realtime::NetworkId> ids;
    for (auto* s : survivors) ids.push_back(s->Object()->Id());
    struct Watched {
        Platform::Core::Ref<Battle::CharacterBehaviour> copy;
        int downAt = -1;
        bool fallEnded = false;
    };
    std::map<std::pair<std::size_t, std::size_t>, Watched> watched;  // (peer, survivor)
    int frame = 0;
    auto watch = [&] {
        for (std::size_t p = 0; p < peers.size(); ++p) {
            if (!peers[p].network || !peers[p].network->Runner()) continue;
            for (std::size_t i = 0; i < ids.size(); ++i) {
                auto& w = watched[{p, i}];
                if (!w.copy) {
                    if (w.downAt >= 0) continue;  // gone after going down
                    auto* object = peers[p].network->Runner()->FindObject(ids[i]);
                    auto* network = object ? object->GetComponent<Battle::NetworkCharacter>() : nullptr;
                    if (!network || !network->CharacterBehaviour()) continue;
                    w.copy = network->CharacterBehaviour();
                }
                if (w.downAt < 0 && w.copy->IsDying()) w.downAt = frame;
                if (w.downAt >= 0 && w.copy->Body() && w.copy->Body()->IsCurrentActionEnd()) w.fallEnded = true;
            }
        }
    };
    int lastDown = -1;
    for (int tick = 0; tick < 60; ++tick) {
        logic->OnTimeUpDamage();
        for (int f = 0; f < interval; ++f, ++frame) {
            RunFrames(1);
            watch();
        }
        bool all = true;
        for (std::size_t i = 0; i < ids.size(); ++i) all = all && watched[{0, i}].downAt >= 0;
        if (all) {
            lastDown = frame;
            break;
        }
    }
    ASSERT_GE(lastDown, 0) << "time-up damage downs every survivor";
    for (int f = 0; f < 300; ++f, ++frame) {
        RunFrames(1);
        watch();
    }
    int downed = 0;
    for (const auto& [key, w] : watched) {
        if (w.downAt < 0) continue;
        ++downed;
        SCOPED_TRACE("peer " + std::to_string(key.first) + ", survivor " + std::to_string(key.second));
        EXPECT_TRUE(w.fallEnded || !w.copy) << "a frozen body: its fall never ended";
    }
    EXPECT_GE(downed, static_cast<int>(ids.size())) << "the downed survivors seen";
    const auto missing = MissingAddresses();
    EXPECT_TRUE(missing.empty()) << missing.front();
}

INSTANTIATE_TEST_SUITE_P(
    ShippedStages, ShippedStageBattleTest,
    ::testing::Values(ShippedStageCase{"AbandonedVillage", "144b3d6a-734d-4a9e-9a1c-e61b43f298e6",
                                       "Assets/Orvik/Scenes/Stages/AbandonedVillage"},
                      ShippedStageCase{"OldSchool", "1b1e8b2c-ef50-4740-80c1-8f2707e1c70a", "Assets/Orvik/Scenes/Stages/OldSchool"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvik::Testing
