/*
 * Declares the view that shows either history in a single list, together with the small records
 * its fills work on. The authored references are set by the template and remapped on a clone; the
 * private state below them belongs to one instance. Inject completes onInjected, which both
 * Show...History methods await, so they may be called before injection. Both then go through Fill,
 * where fillGeneration decides which call may still add rows.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/data/ConsumedHistory.h"
#include "src/data/GrantedHistory.h"

namespace Orvik::Repository {
class StoreModelFactory;
}  // namespace Orvik::Repository
namespace Orvik::UI {
class FadeBehaviour;
class Tab;
}  // namespace Orvik::UI

namespace Orvik::Shop {

class ItemHistoryListItem;
class ReasonStringTable;

// The item history's widgets: the two tabs, one list of rows and each tab's empty text.
class ItemHistoryView : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    // The values are tied to the toggle names by TabName and ParseTab; a new member needs a case
    // in both and a toggle of that name in the template.
    enum class TabId : std::int32_t { Granted = 0, Consumed = 1 };
    static const char* TabName(TabId id);
    // std::out_of_range for a name that is no member.
    static TabId ParseTab(const std::string& name);

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::Core::GameObject> notGetHistoryText;
    Platform::Core::Ref<Platform::Core::GameObject> notUsedHistoryText;
    Platform::Core::Ref<UI::Tab> tab;
    // Must live outside contentRoot, or the first fill would destroy it.
    Platform::Core::Ref<ItemHistoryListItem> listItemTemplate;
    // Each child is destroyed at the start of a fill, so nothing lasting may be placed under it.
    Platform::Core::Ref<Platform::Core::Transform> contentRoot;

    ItemHistoryView() = default;
    ItemHistoryView(const ItemHistoryView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<ReasonStringTable> reasonStringTable);

    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();
    void SelectTab(TabId id);
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCloseButtonClicked() const;
    Platform::Reactive::Observable<TabId> OnTabSelected() const;

    // Each fill replaces the list; a later fill ends an earlier one still waiting for the catalog.
    Platform::Async::Task<> ShowGrantedHistory(std::vector<SharedModels::GrantedHistory> histories,
                                               std::shared_ptr<Repository::StoreModelFactory> storeModelFactory);
    Platform::Async::Task<> ShowConsumedHistory(std::vector<SharedModels::ConsumedHistory> histories,
                                                std::shared_ptr<Repository::StoreModelFactory> storeModelFactory);

    // Live rows in child order, empty without a content root. The pointers are not owned, and the
    // next fill destroys their objects.
    std::vector<ItemHistoryListItem*> Rows() const;

private:
    // One entry of a history: either itemId or currency is filled, and an empty itemId sends Fill
    // down the currency path.
    struct Line {
        std::string itemId;  // empty for a currency
        std::string currency;
        std::int64_t amount = 0;
    };
    // The reason is already resolved to text here, while the time stays as stored until Fill adds
    // the local offset.
    struct Record {
        std::vector<Line> lines;
        std::string reason;
        DateTime at;
    };
    Platform::Async::Task<> Fill(std::vector<Record> records, bool granted, std::shared_ptr<Repository::StoreModelFactory> factory);
    ItemHistoryListItem* NewRow();

    std::shared_ptr<ReasonStringTable> reasonStringTable;
    Platform::Async::TaskCompletionSource<> onInjected;
    // Raised once per fill and compared after each catalog wait.
    std::uint64_t fillGeneration = 0;
};

}  // namespace Orvik::Shop
