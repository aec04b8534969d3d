/*
 * Binds a copy of the authored argument and the lazy that makes the chat overlay.
 */
#include "src/matchmaking/ChatInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/matchmaking/ChatUIAsyncLazy.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

void ChatInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ChatUIArg>().FromInstance(std::make_shared<ChatUIArg>(chatUIArg)).AsSingle();
    // This pointer aims at the loader but shares ownership of the installer, so whoever holds the
    // loader keeps the installer alive too. The installer must already be owned by a shared_ptr
    // here.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(container, std::make_shared<ChatUIAsyncLazy>(loader, chatUITemplateAssetReference))
        .AsSingle();
}

}  // namespace Orvik
