/*
 * Holds the staged draw's default tables and binds them for injection. Shipped fills an installer
 * with them, and InstallBindings puts copies of whatever the fields then hold into the container.
 */
#include "src/gacha/stage/GachaStageAnimationSettingsInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"

namespace Orvik::GachaStage {

using MasterData::Rarity;

GachaStageAnimationSettingsInstaller GachaStageAnimationSettingsInstaller::Shipped() {
    GachaStageAnimationSettingsInstaller settings;
    // Five rarities fold into three levels: N and R share the lowest, S stands alone, SS and UR
    // share the highest. The animation table below groups them the same way, so a new rarity needs
    // an entry in both. PickUp is assigned to no rarity.
    settings.rarityToItemLevelMap = {{Rarity::N, GachaStageItemLevel::R},
                                     {Rarity::R, GachaStageItemLevel::R},
                                     {Rarity::S, GachaStageItemLevel::SR},
                                     {Rarity::SS, GachaStageItemLevel::SSR},
                                     {Rarity::UR, GachaStageItemLevel::SSR}};
    settings.rankUpSettings = RankUpSettings{0.2f, 3};
    settings.animationTypeMap = {{Rarity::N, GachaStageGamingAnimationType::Normal},
                                 {Rarity::R, GachaStageGamingAnimationType::Normal},
                                 {Rarity::S, GachaStageGamingAnimationType::Rare},
                                 {Rarity::SS, GachaStageGamingAnimationType::HighRare},
                                 {Rarity::UR, GachaStageGamingAnimationType::HighRare}};
    settings.reverseAnimationProbability = 0.1f;
    return settings;
}

void GachaStageAnimationSettingsInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // Each instance is a copy, so changing the fields after this call does not reach what was
    // bound.
    container.Bind<LevelMap>().FromInstance(std::make_shared<LevelMap>(rarityToItemLevelMap)).AsCached();
    container.Bind<RankUpSettings>().FromInstance(std::make_shared<RankUpSettings>(rankUpSettings)).AsCached();
    container.Bind<AnimationTypeMap>().FromInstance(std::make_shared<AnimationTypeMap>(animationTypeMap)).AsCached();
    // Bound under an id, so a consumer has to ask for it with the same id.
    container.Bind<Probability>()
        .FromInstance(std::make_shared<Probability>(Probability{reverseAnimationProbability}))
        .WithId(ReverseAnimationProbabilityId)
        .AsCached();
}

}  // namespace Orvik::GachaStage
