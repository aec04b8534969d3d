/*
 * Binds the skin select screen's lazy and the service that judges where a skin can be got. The
 * lazy is built here, on a loader pointer that also keeps this installer alive. The service is
 * described by a factory instead, which gathers its dependencies from the container it is handed.
 */
#include "src/characters/CharacterSkinInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "src/characters/skins/CharacterSkinUIArg.h"
#include "src/characters/wheretoget/ExistJudgeService.h"
#include "src/injection/InjectionExtension.h"
#include "src/remoteapi/BackendEntryAPI.h"
#include "src/repositories/AchievementRepository.h"
#include "src/repositories/BattlePassRepository.h"
#include "src/repositories/BattlePassRewardTableRepository.h"
#include "src/repositories/ICatalogRepository.h"
#include "src/repositories/ICharacterRepository.h"
#include "src/repositories/ILotteryRepository.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/LoginBonusRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Characters {

void CharacterSkinInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // The lazy and the screen it made go with this installer's loader.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    // The loader pointer shares the installer's ownership count, so no separate owner of the
    // loader is created.
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<CharacterSkinSelectUIAsyncLazy>(loader, characterSkinSelectUITemplateAssetReference))
        .AsSingle()
        .NonLazy();
    // AsSingle makes one service serve every request in this container. The lambda captures
    // nothing, so it does not depend on the installer's lifetime.
    container.Bind<ExistJudgeService>()
        .FromFactory([](Platform::DI::DiContainer& c) {
            // The service is default-constructed and gets its dependencies through Inject, so it
            // must not be handed out before that call. All ten types have to be resolvable from
            // this container.
            auto service = std::make_shared<ExistJudgeService>();
            service->Inject(c.Resolve<Repository::IStoreRepository>(), c.Resolve<Repository::StoreModelFactory>(),
                            c.Resolve<Repository::ILotteryRepository>(), c.Resolve<Repository::ICatalogRepository>(),
                            c.Resolve<Repository::BattlePassRepository>(), c.Resolve<Repository::BattlePassRewardTableRepository>(),
                            c.Resolve<Repository::AchievementRepository>(), c.Resolve<Repository::LoginBonusRepository>(),
                            c.Resolve<RemoteAPI::BackendEntryAPI>(), c.Resolve<Repository::ICharacterRepository>());
            return service;
        })
        .AsSingle();
}

}  // namespace Orvik::Characters
