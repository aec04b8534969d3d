/*
 * Hooks the real-money purchase services into application contexts. Register makes the screen
 * templates known and leaves a callback under PlacerName; given a context, that callback adds an
 * installer for the services and a component holding the addresses of the two templates.
 * InstallBindings then fills the container: the store module comes from one engine-wide slot,
 * while the two services are built by factories out of the container's own objects. So contexts of
 * one engine share the module but not the services.
 */
#include "src/shop/inapppurchase/InAppPurchaseServicesInstaller.h"

#include "platform/core/EngineLocal.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Subjects.h"
#include "platform/scenes/SceneContext.h"
#include "src/app/AppInstaller.h"
#include "src/app/ApplicationContextInstallers.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendStoreAPI.h"
#include "src/repositories/AgeLimitationRepository.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/InventoryRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/repositories/TitleDataRepository.h"
#include "platform/core/GameObject.h"
#include "src/shop/inapppurchase/InAppPurchaseGooglePlayModule.h"
#include "src/shop/inapppurchase/InAppPurchaseInstaller.h"
#include "src/shop/inapppurchase/InAppPurchaseTemplates.h"
#include "src/shop/inapppurchase/InAppPurchaseService.h"
#include "src/shop/inapppurchase/OrvikInAppPurchase.h"
#include "src/strings/StringTable.h"

namespace Orvik::InAppPurchase {

using Platform::DI::DiContainer;

namespace {

// The run's one module: every application context of this engine binds the same.
std::shared_ptr<IInAppPurchaseModule> RunModule() {
    // The slot belongs to the engine and starts empty; the first call fills it and later calls
    // return the same pointer.
    static Platform::Core::EngineLocal<std::shared_ptr<IInAppPurchaseModule>> module;
    auto& held = module.Get();
    if (!held) held = std::make_shared<InAppPurchaseGooglePlayModule>();
    return held;
}

}  // namespace

void InAppPurchaseServicesInstaller::Register() {
    InAppPurchaseTemplates::Register();
    ApplicationContextInstallers::Add(PlacerName, [](Platform::Scenes::SceneContext& context) {
        context.scriptableObjectInstallers.push_back(std::make_shared<InAppPurchaseServicesInstaller>());
        auto* installer = Platform::Core::GameObject::Create("InAppPurchaseInstaller")->AddComponent<InAppPurchaseInstaller>();
        // These references carry only addresses. They resolve to the builders that
        // InAppPurchaseTemplates::Register stores under the same constants, so both sides must
        // keep using those.
        installer->inAppPurchaseUITemplateAsset = Platform::Assets::AssetReference(InAppPurchaseTemplates::InAppPurchaseUIAddress);
        installer->birthYearMonthInputDialogTemplateAsset =
            Platform::Assets::AssetReference(InAppPurchaseTemplates::BirthYearMonthInputDialogAddress);
        context.monoInstallers.emplace_back(installer);
    });
}

// The name is the only link to the callback, so it must be the one Register used.
void InAppPurchaseServicesInstaller::Unregister() { ApplicationContextInstallers::Remove(PlacerName); }

void InAppPurchaseServicesInstaller::InstallBindings(DiContainer& container) {
    // Binds an object that already exists, unlike the factories below, so a new container does not
    // create a second module.
    container.Bind<IInAppPurchaseModule>().FromInstance(RunModule()).AsSingle();
    container.Bind<InAppPurchaseService>()
        .FromFactory([](DiContainer& c) {
            return std::make_shared<InAppPurchaseService>(
                c.Resolve<Repository::InventoryRepository>(), c.Resolve<Repository::IStoreRepository>(),
                c.Resolve<Repository::TitleDataRepository>(), c.Resolve<Repository::AgeLimitationRepository>(),
                c.Resolve<RemoteAPI::BackendStoreAPI>());
        })
        .AsSingle();
    // Takes the module and InAppPurchaseService from the bindings above. The Unit subject is
    // resolved by id, since its type alone does not say which event it carries.
    container.Bind<OrvikInAppPurchase>()
        .FromFactory([](DiContainer& c) {
            return std::make_shared<OrvikInAppPurchase>(
                c.Resolve<Repository::IStoreRepository>(), c.Resolve<IInAppPurchaseModule>(),
                c.Resolve<Repository::AgeLimitationRepository>(), c.Resolve<Repository::StoreModelFactory>(),
                c.Resolve<InAppPurchaseService>(), c.Resolve<RemoteAPI::ApiCacheController>(), c.Resolve<StringTable>(),
                c.Resolve<Platform::Reactive::Subject<Platform::Reactive::Unit>>(AppInstaller::OnCurrencyChangedId));
        })
        .AsSingle();
}

}  // namespace Orvik::InAppPurchase
