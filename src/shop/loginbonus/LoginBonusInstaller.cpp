/*
 * Supplies the login bonus screen's factory as a single instance, created without waiting for a
 * first request.
 */
#include "src/shop/loginbonus/LoginBonusInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/shop/LoginBonusAsyncFactory.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Shop {

void LoginBonusInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // This shared pointer owns the installer while pointing at its loader, so the loader lives as
    // long as the factory.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<LoginBonusAsyncFactory>(loader, loginBonusTemplateAssetReference))
        .AsSingle()
        .NonLazy();
}

}  // namespace Orvik::Shop
