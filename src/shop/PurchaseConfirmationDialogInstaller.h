#pragma once
#include "platform/assets/AssetReference.h"
#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class PurchaseConfirmationDialogArg;

// Binds the purchase confirmation dialog's factory on this installer's loader. It sits on the
// application context, where the gacha, the shop and the battle pass reach it.
class PurchaseConfirmationDialogInstaller : public UI::AbstractRootUIInstaller {
public:
    // Makes the purchase confirmation dialog anew on every Create, with its argument.
    class AsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, PurchaseConfirmationDialogArg> {
    public:
        using TemplateAssetReferenceAsyncFactory<UI::UIRoot, PurchaseConfirmationDialogArg>::TemplateAssetReferenceAsyncFactory;
    };

    // Authored.
    Platform::Assets::AssetReference purchaseConfirmationDialogTemplateAssetReference;

    PurchaseConfirmationDialogInstaller() = default;
    PurchaseConfirmationDialogInstaller(const PurchaseConfirmationDialogInstaller& other) = default;

    void InstallBindings(Platform::DI::DiContainer& container) override {
        std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
        InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
            container, std::make_shared<AsyncFactory>(loader, purchaseConfirmationDialogTemplateAssetReference))
            .AsSingle();
    }
};

}  // namespace Orvik
