/*
 * Supplies the steps a scripted battle is built from: checking who steers the killer, loading a
 * stage twice for two peers, putting a sword in a character's hand and swinging it, and deciding
 * the battle to read its scores. SetUp replaces the backend's FinishBattle function with one that
 * stores its argument as text, and GameSetScores later waits for that text and parses it. The
 * other steps run frames until their asynchronous work is done, so the battle moves on while they
 * are called.
 */
#include "tests/match/BattleScriptFixture.h"

#include <nlohmann/json.hpp>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/SceneObjectOrder.h"
#include "platform/scenes/SceneManager.h"
#include "src/battle/world/Territory.h"
#include "src/network/OrvikNetworkSceneManager.h"
#include "src/network/StageNavigation.h"
#include "services/backend/BackendService.h"
#include "services/backend/CloudFunctionRegistry.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/MeleeWeapon.h"

namespace Orvik::Testing {

void BattleScriptFixture::SetUp() {
    // Has to come first: the lines below rely on the peers, the killer and the backend being
    // there.
    ActionStage::SetUp();
    killerPlayer = peers[0].PlayerOf(peers[killerPeer]);
    ASSERT_NE(killerPlayer, nullptr);
    ASSERT_EQ(killer->CharacterBehaviour()->CharacterRole, MasterData::InGameCharacterRole::Killer);
    ASSERT_TRUE(Steers(killer));
    backend->Functions().RegisterFunction("FinishBattle", [this](Services::Backend::CloudFunctionContext& context) {
        finishArguments = context.argument.dump();
        return Services::Backend::CloudFunctionAnswer::Ok();
    });
}

Platform::Core::Scene* BattleScriptFixture::LoadStageForHostAndSteeringClient(const std::string& address) {
    std::vector<Platform::Core::Scene*> copies;
    for (int i = 0; i < 2; ++i) {
        auto op = Platform::Scenes::SceneManager::LoadSceneAsync(address, {Platform::Scenes::LoadSceneMode::Additive});
        auto* scene = Await(op->GetTask(), 600);
        EXPECT_NE(scene, nullptr) << address;
        // Gives up on the first failed load, before anything is registered with either peer.
        if (!scene) return nullptr;
        copies.push_back(scene);
    }
    RunFrames(2);
    const auto placed = [](const Platform::Core::Scene* scene) {
        std::vector<Platform::Realtime::NetworkObject*> objects;
        for (auto* root : scene->GetRootGameObjects())
            for (auto* object : root->GetComponentsInChildren<Platform::Realtime::NetworkObject>(true)) objects.push_back(object);
        // In one order on both peers, so each copy gets the host's id.
        Platform::Realtime::SceneObjectOrder::Sort(objects);
        return objects;
    };
    // Zeroed in both copies ahead of registration, so no territory joins a peer's network still
    // holding its own count.
    for (auto* scene : copies)
        for (auto* root : scene->GetRootGameObjects())
            for (auto* territory : root->GetComponentsInChildren<Battle::Territory>(true)) territory->spawnCount = 0;
    Await(peers[0].network->SceneObjectProvider()->RegisterPlacedObjects(placed(copies[0])), 600);
    Await(peers.back().network->SceneObjectProvider()->RegisterPlacedObjects(placed(copies[1])), 600);
    // Judged by the first object found with a StageNavigation. The wait is bounded at 600 frames
    // and its outcome is not passed on; the client's copy is answered either way.
    RunUntil(
        [] {
            for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
                if (auto* navigation = go->GetComponent<Network::StageNavigation>()) return !navigation->Results().empty();
            return false;
        },
        600);
    return copies[1];
}

void BattleScriptFixture::RegisterBattleSword() {
    Platform::Assets::TemplateRegistry::Register(BattleSwordAddress, [] {
        auto root = Platform::Core::GameObject::CreateTemplate("BattleSword");
        Battle::AttackMotion motion;
        motion.interval = 0.6f;
        motion.chainPeriod = 0.6f;
        motion.motionDist = 0.0f;
        motion.motionPeriod = 0.5f;
        root->AddComponent<Battle::MeleeWeapon>()->motions = {motion};
        return root;
    });
    // The same address is entered both as a template and in the catalog.
    AddCatalogAsset(BattleSwordAddress, "GameObject");
}

void BattleScriptFixture::SwingOnHost(Battle::NetworkCharacter* character) {
    auto* behaviour = character->CharacterBehaviour();
    // The cast gives null for an empty hand as well as for another kind of weapon, so both cases
    // load the sword, and later swings skip the load.
    if (!dynamic_cast<Battle::MeleeWeapon*>(behaviour->Weapon())) {
        // Read before the load and written back after it, so both fields end as they were while
        // the loaded sword stays in hand.
        auto current = behaviour->CurrentWeapon;
        auto fallback = behaviour->DefaultWeapon;
        Await(behaviour->Composition()->LoadWeapon(Battle::InGameItemFactory::CreateNewWeapon(WeaponRecord(), 1, 1)), 600);
        behaviour->CurrentWeapon = current;
        behaviour->DefaultWeapon = fallback;
    }
    auto* sword = behaviour->Weapon();
    ASSERT_NE(sword, nullptr) << "the sword is not in hand";
    sword->ReplicateTrigger(behaviour->transform()->position(), behaviour->transform()->forward(), true, 0);
}

std::map<std::string, BattleScriptFixture::BattleScoreRow> BattleScriptFixture::GameSetScores(
    SharedModels::BattleResult result) {
    gameServer->Situation()->GameSet(result);
    std::map<std::string, BattleScoreRow> scores;
    // The wait ends as soon as the stored text is not empty, so a fixture should decide its battle
    // just once. An empty map means that no upload came within 300 frames.
    if (!RunUntil([&] { return !finishArguments.empty(); }, 300)) return scores;
    const auto arguments = nlohmann::json::parse(finishArguments);
    for (const auto& record : arguments.at("PlayerRecords")) {
        // Indexing creates the row, so a player whose score holds no numbers still appears, with
        // an empty row.
        auto& row = scores[record.at("PlayerId").get<std::string>()];
        // Fields that are not numbers are passed over and numbers are widened to double: a score
        // of {"a": 3, "b": "x"} gives a row with a at 3.0 and no b.
        for (const auto& [name, value] : record.at("PlayerScore").items())
            if (value.is_number()) row[name] = value.get<double>();
    }
    return scores;
}

}  // namespace Orvik::Testing
