/*
 * Fills the scene's container with the background use case, the screen's lazy and, where none is
 * bound yet, the ranking dialog's factory. The lazy and the factory share one loader pointer.
 */
#include "src/matchmaking/battletop/BattleTopUIInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "src/home/background/HomeBackGroundSceneUseCase.h"
#include "src/injection/InjectionExtension.h"
#include "src/matchmaking/BattleTopUIAsyncLazy.h"
#include "src/profile/RankingInstaller.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

void BattleTopUIInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Home::HomeBackGroundSceneUseCase>().AsSingle();
    // The lazy and its screen go with this installer's loader.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    // The pointer made above shares ownership of the installer while pointing at its loader, so
    // whoever holds it keeps both alive.
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(container,
                                                               std::make_shared<BattleTopUIAsyncLazy>(loader, battleTopUITemplateAssetReference))
        .AsSingle()
        .NonLazy();
    // An existing factory takes precedence, and the authored ranking address then goes unused.
    if (!container.HasBinding<Profile::RankingInstaller::AsyncFactory>()) {
        InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
            container, std::make_shared<Profile::RankingInstaller::AsyncFactory>(loader, rankingUITemplateAssetReference))
            .AsSingle();
    }
}

}  // namespace Orvik
