/*
 * Hooks the purchase feature into application contexts. Register adds a named callback that gives
 * each context two installers: this class, which binds the controller, and a component that holds
 * the dialog template's address.
 */
#include "src/shop/purchase/PurchaseServicesInstaller.h"

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Subjects.h"
#include "platform/scenes/SceneContext.h"
#include "src/app/AppInstaller.h"
#include "src/app/ApplicationContextInstallers.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendPurchaseItemAPI.h"
#include "src/shop/PurchaseConfirmationDialogInstaller.h"
#include "src/shop/purchase/PurchaseController.h"
#include "src/shop/purchase/PurchaseTemplates.h"

namespace Orvik {

using Platform::DI::DiContainer;

void PurchaseServicesInstaller::Register() {
    PurchaseTemplates::Register();
    // The callback runs per context, so each gets its own installer instances. The name is the key
    // that Unregister uses to remove it.
    ApplicationContextInstallers::Add(PlacerName, [](Platform::Scenes::SceneContext& context) {
        context.scriptableObjectInstallers.push_back(std::make_shared<PurchaseServicesInstaller>());
        auto* installer = Platform::Core::GameObject::Create("PurchaseConfirmationDialogInstaller")
                              ->AddComponent<PurchaseConfirmationDialogInstaller>();
        // The template address is set before the installer is handed to the context, so it is in
        // place when the context uses it.
        installer->purchaseConfirmationDialogTemplateAssetReference =
            Platform::Assets::AssetReference(PurchaseTemplates::PurchaseConfirmationDialogAddress);
        context.monoInstallers.emplace_back(installer);
    });
}

// Removes only the callback; the registered templates and the installers already handed to a
// context stay.
void PurchaseServicesInstaller::Unregister() { ApplicationContextInstallers::Remove(PlacerName); }

void PurchaseServicesInstaller::InstallBindings(DiContainer& container) {
    // The subject is resolved by id because its type, a plain Unit subject, does not tell which
    // event it carries.
    container.Bind<PurchaseController>()
        .FromFactory([](DiContainer& c) {
            return std::make_shared<PurchaseController>(
                c.Resolve<RemoteAPI::BackendPurchaseItemAPI>(), c.Resolve<RemoteAPI::ApiCacheController>(),
                c.Resolve<Platform::Reactive::Subject<Platform::Reactive::Unit>>(AppInstaller::OnCurrencyChangedId));
        })
        .AsSingle();
}

}  // namespace Orvik
