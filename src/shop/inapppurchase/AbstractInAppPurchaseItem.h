#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/data/EventSchedule.h"
#include "src/data/StoreItemCustomData.h"

namespace Orvik {
class StoreItemModel;
}
namespace Orvik::UI {
class DateTimeText;
}

namespace Orvik::InAppPurchase {

// One product of the paid shop: name, price, the time left in its sale period and its stock. Any
// root or text a template lacks is skipped.
class AbstractInAppPurchaseItem : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Image> image;
    float imageFadeTime = 0.2f;
    Platform::Core::Ref<Platform::UI::Button> button;
    Platform::Core::Ref<Platform::UI::Text> productNameText;
    Platform::Core::Ref<Platform::UI::Text> priceText;
    std::string priceTextSource = "¥{Price}";
    Platform::Core::Ref<Platform::Core::GameObject> remainedTimeRoot;
    Platform::Core::Ref<UI::DateTimeText> remainedTimeText;
    Platform::Core::Ref<Platform::Core::GameObject> stockRoot;
    Platform::Core::Ref<Platform::UI::Text> stockText;
    std::string stockString = "残り{Count}個";

    AbstractInAppPurchaseItem() = default;
    AbstractInAppPurchaseItem(const AbstractInAppPurchaseItem& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    virtual void SetProduct(const StoreItemModel& product) = 0;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClickAsObservable() const;
    void SetImageAlpha(float alpha);
    void SetSchedule(const std::optional<SharedModels::EventSchedule>& schedule);
    void SetStock(const std::optional<SharedModels::StoreItemStock>& stock);

protected:
    void Awake() override;
    // Name and price, then period and stock: what both kinds show.
    void SetCommon(const StoreItemModel& product);

    float currentAlpha = 0.0f;
};

}  // namespace Orvik::InAppPurchase
