#include "tests/match/BattleScriptFixture.h"

#include <nlohmann/json.hpp>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "services/backend/BackendService.h"
#include "services/backend/CloudFunctionRegistry.h"
#include "src/battle/body/CharacterComposition.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/MeleeWeapon.h"

namespace Orvik::Testing {

void BattleScriptFixture::SetUp() {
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
    AddCatalogAsset(BattleSwordAddress, "GameObject");
}

void BattleScriptFixture::SwingOnHost(Battle::NetworkCharacter* character) {
    auto* behaviour = character->CharacterBehaviour();
    if (!dynamic_cast<Battle::MeleeWeapon*>(behaviour->Weapon())) {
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
    if (!RunUntil([&] { return !finishArguments.empty(); }, 300)) return scores;
    const auto arguments = nlohmann::json::parse(finishArguments);
    for (const auto& record : arguments.at("PlayerRecords")) {
        auto& row = scores[record.at("PlayerId").get<std::string>()];
        for (const auto& [name, value] : record.at("PlayerScore").items())
            if (value.is_number()) row[name] = value.get<double>();
    }
    return scores;
}

}  // namespace Orvik::Testing
