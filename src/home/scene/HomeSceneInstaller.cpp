/*
 * Fills the home scene's container with what its presenter resolves. The three screen factories
 * are built here, each from the shared loader and one authored asset reference, so those
 * references must be set before InstallBindings runs.
 */
#include "src/home/scene/HomeSceneInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/home/StreamSelectDialogAsyncFactory.h"
#include "src/home/background/HomeBackGroundSceneUseCase.h"
#include "src/home/lobby/LobbySequence.h"
#include "src/injection/InjectionExtension.h"
#include "src/profile/AchievementUIInstaller.h"
#include "src/shop/PresentBoxUIInstaller.h"

namespace Orvik::Home {

void HomeSceneInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<HomeBackGroundSceneUseCase>().AsSingle();
    // Bound under IDisposable as well as its own type, so both lead to the same sequence. The
    // lambda passes the resolving container on, and LobbySequence takes its dependencies from
    // there.
    container.BindInterfacesAndSelfTo<LobbySequence, Platform::DI::IDisposable>()
        .FromFactory([](Platform::DI::DiContainer& c) { return std::make_shared<LobbySequence>(c); })
        .AsSingle();
    // The factories share this installer's loader, which goes with the installer's object.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    // The cast-free aliasing pointer is copied into each factory, so any one of them keeps the
    // installer's object alive.
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<Profile::AchievementUIInstaller::AsyncFactory>(loader, achievementUITemplateAssetReference))
        .AsSingle();
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<Shop::PresentBoxUIInstaller::AsyncFactory>(loader, presentBoxUITemplateAssetReference))
        .AsSingle();
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<StreamSelectDialogAsyncFactory>(loader, streamSelectDialogTemplateAssetReference))
        .AsSingle();
}

}  // namespace Orvik::Home
