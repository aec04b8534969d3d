/*
 * Declares the view of the paid shop as a clonable component with injected services. Its user sets
 * the balances, calls Clear and then AddProduct for each product, subscribes to OnItemSelected and
 * OnCloseButtonClicked, and fades the screen with Show and Hide. The view buys nothing itself:
 * what leaves it is an item id, and the purchase is up to the subscriber.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Orvik {
// Forward declarations are enough here, because the header uses these types only through pointers
// and Refs.
class StoreItemModel;
}
namespace Orvik::Repository {
class TitleDataRepository;
}
namespace Orvik::UI {
class FadeBehaviour;
class WebViewDialogFactory;
}  // namespace Orvik::UI

namespace Orvik::InAppPurchase {

class AbstractInAppPurchaseItem;
class InAppPurchaseLoginPackItem;
class InAppPurchaseStoneItem;
class LoginPackConfirmationDialog;

// The paid shop's widgets: balances, one item per product, the legal notices, and the login pack's
// confirmation before it is chosen. A chosen product comes out on OnItemSelected.
class InAppPurchaseView : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    // A tap on a login pack's buttons counts once in this long.
    static constexpr double LoginPackClickInterval = 1.0;

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    // Parent of the product cells; without it AddProduct adds nothing.
    Platform::Core::Ref<Platform::Core::GameObject> contentRoot;
    // This and the login pack template are sources for copies and stay hidden themselves.
    Platform::Core::Ref<InAppPurchaseStoneItem> currencyProductTemplate;
    Platform::Core::Ref<InAppPurchaseLoginPackItem> loginPackProductTemplate;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::UI::Text> paidCurrency;
    Platform::Core::Ref<Platform::UI::Text> freeCurrency;
    Platform::Core::Ref<Platform::UI::Button> paymentServicesActUrlButton;
    Platform::Core::Ref<Platform::UI::Button> specifiedCommercialTransactionsButton;
    // Copied anew for each confirmation, so the original never receives an answer.
    Platform::Core::Ref<LoginPackConfirmationDialog> loginPackConfirmationDialogTemplate;

    InAppPurchaseView() = default;
    InAppPurchaseView(const InAppPurchaseView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;
    void Inject(Platform::DI::DiContainer& container) override;

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCloseButtonClicked() const;
    // Returned as an Observable, so outsiders can listen but only the view publishes.
    Platform::Reactive::Observable<std::string> OnItemSelected() const { return onItemSelected; }
    // Gives the live list, which Clear and AddProduct change. An entry can outlive its cell, so
    // check each Ref before use.
    const std::vector<Platform::Core::Ref<AbstractInAppPurchaseItem>>& Items() const { return items; }

    void SetCurrency(int paid, int free);
    void Clear();
    // The product is shared because a login pack's cell keeps it until the player confirms.
    void AddProduct(std::shared_ptr<const StoreItemModel> storeItem);
    // Finishes when the dialog is answered or destroyed, not when it opens.
    Platform::Async::Task<> ConfirmLoginPackProduct(std::shared_ptr<const StoreItemModel> storeItem);
    Platform::Async::Task<> ShowLoginPackInformation();
    Platform::Async::Task<> ShowShikinkessai();
    Platform::Async::Task<> ShowTokushoho();
    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();

protected:
    void Awake() override;

private:
    // The common end of the page methods; it takes the url by value because the task may run on
    // after the caller's string is gone.
    Platform::Async::Task<> ShowPage(std::string url);

    // Both services may be null when the container does not offer them.
    std::shared_ptr<Repository::TitleDataRepository> titleDataRepository;
    std::shared_ptr<UI::WebViewDialogFactory> webViewDialogFactory;
    std::vector<Platform::Core::Ref<AbstractInAppPurchaseItem>> items;
    Platform::Reactive::Subject<std::string> onItemSelected;
};

}  // namespace Orvik::InAppPurchase
