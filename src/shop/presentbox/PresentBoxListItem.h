/*
 * Declares the row shared by the two present box tabs. One component serves both models, so its
 * widgets cover both, and the setup call decides which of them apply.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/data/DateTime.h"
#include "src/shop/presentbox/PresentBoxHistoryModel.h"
#include "src/shop/presentbox/PresentBoxItemModel.h"

namespace Orvik::Icon {
class RewardIcon;
}  // namespace Orvik::Icon
namespace Orvik::UI {
class DateTimeText;
}  // namespace Orvik::UI

namespace Orvik::Shop {

// One row of the present box, a present or a history entry.
class PresentBoxListItem : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> itemName;
    Platform::Core::Ref<Icon::RewardIcon> itemIcon;
    Platform::Core::Ref<Platform::UI::Text> titleText;
    Platform::Core::Ref<Platform::UI::Text> messageText;
    // Its whole object is switched, so a received present has no button at all instead of a
    // disabled one.
    Platform::Core::Ref<Platform::UI::Button> receiveButton;
    // Holds both expiry texts, which appear and vanish together.
    Platform::Core::Ref<Platform::Core::GameObject> expiredAtRoot;
    Platform::Core::Ref<UI::DateTimeText> remainedDateTime;
    Platform::Core::Ref<UI::DateTimeText> expiredAt;
    Platform::Core::Ref<Platform::Core::GameObject> receivedAtRoot;
    Platform::Core::Ref<UI::DateTimeText> receivedAt;

    PresentBoxListItem() = default;
    // Enough because the fields are all refs; RemapReferences then points them at the clone's own
    // widgets.
    PresentBoxListItem(const PresentBoxListItem& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The icon loads on its own; the row does not wait for it.
    void SetupItem(const PresentBoxItemModel& model);
    // Needs the history model's catalog item to be empty for a currency, as that is what selects
    // the currency form.
    void SetupHistory(const PresentBoxHistoryModel& model);
    // Leaves the old texts in place when there is no expiry, as their root is hidden.
    void SetExpiredAt(const PresentBoxItemModel& model);
    void SetReceivedAt(const DateTimeOffset& dateTime);

    // Carries no present, so the subscriber must pair the row with its model.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnReceiveButtonClicked() const;
};

}  // namespace Orvik::Shop
