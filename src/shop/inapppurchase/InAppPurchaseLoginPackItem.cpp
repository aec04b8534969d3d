/*
 * Turns clicks on the login pack's description button into a stream that others can subscribe to.
 */
#include "src/shop/inapppurchase/InAppPurchaseLoginPackItem.h"

#include "src/ui/DialogParts.h"

namespace Orvik::InAppPurchase {

Platform::Reactive::Observable<Platform::Reactive::Unit> InAppPurchaseLoginPackItem::OnDescriptionButtonClicked() const {
    return UI::DialogParts::Clicks(descriptionButton);
}

}  // namespace Orvik::InAppPurchase
