#pragma once
#include <map>

#include "platform/di/Installer.h"
#include "src/gacha/stage/GachaStageGamingAnimationType.h"
#include "src/gacha/stage/GachaStageItemLevel.h"
#include "src/gacha/stage/RankUpSettings.h"
#include "src/masterdata/Rarity.h"

namespace Orvik::GachaStage {

// The staged draw's tables: the level of each rarity, the rank-up odds, the opening staging of each
// rarity and how often a pick-up draw opens with its own staging instead of the reverse turn.
class GachaStageAnimationSettingsInstaller : public Platform::DI::Installer {
public:
    using LevelMap = std::map<MasterData::Rarity, GachaStageItemLevel>;
    using AnimationTypeMap = std::map<MasterData::Rarity, GachaStageGamingAnimationType>;
    static constexpr const char* ReverseAnimationProbabilityId = "ReverseAnimationProbability";
    // The container binds objects, so the probability travels in one.
    struct Probability {
        float value = 0.1f;
    };

    // Authored.
    LevelMap rarityToItemLevelMap;
    RankUpSettings rankUpSettings;
    AnimationTypeMap animationTypeMap;
    float reverseAnimationProbability = 0.1f;

    // The tables the client ships.
    static GachaStageAnimationSettingsInstaller Shipped();

    // Each as a cached instance; the probability under its id.
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::GachaStage
