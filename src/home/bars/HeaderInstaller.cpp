/*
 * Binds four things into the header's container, two made from authored asset references and two
 * built on resolve, each cached or single so that those who resolve them share one instance.
 */
#include "src/home/bars/HeaderInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/profile/FriendUIInstaller.h"
#include "src/profile/PlayerUseCase.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "src/repositories/PlayerRepository.h"

namespace Orvik::Home {

using Platform::DI::DiContainer;

void HeaderInstaller::InstallBindings(DiContainer& container) {
    container.Bind<Platform::Assets::AssetReference>()
        .WithId(TextInputDialogAssetReferenceId)
        .FromInstance(std::make_shared<Platform::Assets::AssetReference>(textInputDialogAssetReference))
        .AsCached();
    // The factory shares this installer's loader; it goes (with every screen it made) with the installer.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    // HeaderPresenter::Inject resolves this factory, so the binding has to be in place before the
    // header is injected.
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<Profile::FriendUIInstaller::AsyncFactory>(loader, friendUIAssetReference))
        .AsCached();
    // Built by a lambda that takes the read-only data API from the container it is given, so that
    // API must be resolvable from the header's scope.
    container.Bind<Repository::PlayerRepository>()
        .FromFactory([](DiContainer& c) {
            return std::make_shared<Repository::PlayerRepository>(c.Resolve<RemoteAPI::BackendUserReadOnlyDataAPI>());
        })
        .AsSingle();
    container.Bind<Profile::PlayerUseCase>().AsSingle();
}

}  // namespace Orvik::Home
