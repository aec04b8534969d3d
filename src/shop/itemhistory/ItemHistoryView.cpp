/*
 * Turns granted or consumed histories into rows of one shared list. Both Show...History methods
 * wait for the reason table, flatten their histories into records of item and currency lines, and
 * pass them to Fill. Fill clears the list, picks the empty text, then adds a row per line, waiting
 * for the catalog on item lines. Since the view can be destroyed or filled again during any wait,
 * the code checks a weak self reference, and in Fill also the generation counter, before it
 * touches members again.
 */
#include "src/shop/itemhistory/ItemHistoryView.h"

#include <exception>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/TimeZone.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Operators.h"
#include "platform/ui/RectTransform.h"
#include "src/models/CatalogItemModel.h"
#include "src/models/VirtualCurrencyType.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/shop/ReasonStringTable.h"
#include "src/shop/itemhistory/ItemHistoryListItem.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/Tab.h"

namespace Orvik::Shop {

using Platform::Async::Task;
using Platform::Core::Ref;

const char* ItemHistoryView::TabName(TabId id) {
    switch (id) {
        case TabId::Granted: return "Granted";
        case TabId::Consumed: return "Consumed";
    }
    // Reached for a value outside the enum, such as a cast from 2.
    throw std::out_of_range("TabId");
}

// The inverse of TabName. The match is exact, so "granted" in lower case throws.
ItemHistoryView::TabId ItemHistoryView::ParseTab(const std::string& name) {
    if (name == "Granted") return TabId::Granted;
    if (name == "Consumed") return TabId::Consumed;
    throw std::out_of_range("TabId: " + name);
}

// Copies the authored references alone. The reason table, onInjected and fillGeneration start
// afresh, so fills on a clone wait until the clone itself is injected.
ItemHistoryView::ItemHistoryView(const ItemHistoryView& other)
    : Behaviour(other),
      fader(other.fader),
      closeButton(other.closeButton),
      notGetHistoryText(other.notGetHistoryText),
      notUsedHistoryText(other.notUsedHistoryText),
      tab(other.tab),
      listItemTemplate(other.listItemTemplate),
      contentRoot(other.contentRoot) {}

void ItemHistoryView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    closeButton = map.Map(closeButton.get());
    notGetHistoryText = map.Map(notGetHistoryText.get());
    notUsedHistoryText = map.Map(notUsedHistoryText.get());
    tab = map.Map(tab.get());
    listItemTemplate = map.Map(listItemTemplate.get());
    contentRoot = map.Map(contentRoot.get());
}

void ItemHistoryView::Inject(Platform::DI::DiContainer& container) { Inject(container.Resolve<ReasonStringTable>()); }

void ItemHistoryView::Inject(std::shared_ptr<ReasonStringTable> reasons) {
    // The table is stored before the source completes, because a fill that resumes from the wait
    // reads it straight away.
    reasonStringTable = std::move(reasons);
    onInjected.TrySetResult();
}

Task<> ItemHistoryView::Show() { return UI::DialogParts::Fade(fader, true); }

Task<> ItemHistoryView::Hide() { return UI::DialogParts::Fade(fader, false); }

void ItemHistoryView::SelectTab(TabId id) {
    if (auto* group = tab.get()) group->Select(TabName(id));
}

Platform::Reactive::Observable<Platform::Reactive::Unit> ItemHistoryView::OnCloseButtonClicked() const {
    return UI::DialogParts::Clicks(closeButton);
}

Platform::Reactive::Observable<ItemHistoryView::TabId> ItemHistoryView::OnTabSelected() const {
    auto* group = tab.get();
    // A view without a tab group gives a stream that never emits, so subscribers need no null
    // check.
    if (!group) return Platform::Reactive::Observable<TabId>::Never();
    return group->OnTabSelected().Select([](const std::string& name) { return ParseTab(name); });
}

std::vector<ItemHistoryListItem*> ItemHistoryView::Rows() const {
    std::vector<ItemHistoryListItem*> rows;
    auto* root = contentRoot.get();
    if (!root) return rows;
    for (int i = 0; i < root->childCount(); ++i) {
        auto* child = root->GetChild(i)->gameObject();
        // A child that Fill has asked to destroy can still hang under the root; counting it would
        // push the new rows down by the length of the old list.
        if (child->IsDestroyRequested()) continue;
        if (auto* row = child->GetComponent<ItemHistoryListItem>()) rows.push_back(row);
    }
    return rows;
}

ItemHistoryListItem* ItemHistoryView::NewRow() {
    // Counted before Instantiate, since the new row becomes a child of the list and would
    // otherwise count itself.
    const auto index = Rows().size();
    auto* row = Platform::Core::Instantiate(listItemTemplate.get(), contentRoot.get());
    // Rows stack down from the top of the list, a row's height apart.
    auto* rect = row->gameObject()->GetComponent<Platform::UI::RectTransform>();
    auto* listRect = contentRoot->gameObject()->GetComponent<Platform::UI::RectTransform>();
    if (rect && listRect) {
        const float height = rect->sizeDelta().y;
        // Positions are offsets from the list's centre. With a list 720 high and rows of 56, row 0
        // sits at 360 - 28 = 332 and row 1 at 276.
        rect->SetAnchoredPosition({0.0f, listRect->sizeDelta().y / 2.0f - height / 2.0f - static_cast<float>(index) * height});
    }
    return row;
}

// The histories are taken by value so that the coroutine owns them while it waits for injection.
Task<> ItemHistoryView::ShowGrantedHistory(std::vector<SharedModels::GrantedHistory> histories,
                                           std::shared_ptr<Repository::StoreModelFactory> storeModelFactory) {
    Ref<ItemHistoryView> self(this);
    auto injected = onInjected.GetTask();
    co_await injected;
    if (!self) co_return;
    std::vector<Record> records;
    for (const auto& history : histories) {
        // One history becomes one record: two items and one currency give three lines, which later
        // become three rows with the same reason and date.
        Record record{{}, reasonStringTable->GrantedReason(history.GrantedSource), history.DateTime};
        for (const auto& item : history.Granted.Items) record.lines.push_back({item.ItemId, {}, item.Amount});
        for (const auto& [code, amount] : history.Granted.VirtualCurrencies) record.lines.push_back({{}, code, amount});
        records.push_back(std::move(record));
    }
    auto filling = Fill(std::move(records), true, std::move(storeModelFactory));
    co_await filling;
}

// Follows the granted path, but looks the reason up among the consumed ones and passes false,
// which selects the text for an empty consumed list.
Task<> ItemHistoryView::ShowConsumedHistory(std::vector<SharedModels::ConsumedHistory> histories,
                                            std::shared_ptr<Repository::StoreModelFactory> storeModelFactory) {
    Ref<ItemHistoryView> self(this);
    auto injected = onInjected.GetTask();
    co_await injected;
    if (!self) co_return;
    std::vector<Record> records;
    for (const auto& history : histories) {
        Record record{{}, reasonStringTable->ConsumedReason(history.ConsumedSource), history.DateTime};
        for (const auto& item : history.Consumed.Items) record.lines.push_back({item.ItemId, {}, item.Amount});
        for (const auto& [code, amount] : history.Consumed.VirtualCurrencies) record.lines.push_back({{}, code, amount});
        records.push_back(std::move(record));
    }
    auto filling = Fill(std::move(records), false, std::move(storeModelFactory));
    co_await filling;
}

Task<> ItemHistoryView::Fill(std::vector<Record> records, bool granted, std::shared_ptr<Repository::StoreModelFactory> factory) {
    Ref<ItemHistoryView> self(this);
    // A newer fill owns the list: an older one still waiting for the catalog stops there.
    const auto generation = ++fillGeneration;
    if (auto* root = contentRoot.get()) {
        for (int i = 0; i < root->childCount(); ++i) Platform::Core::Object::Destroy(root->GetChild(i)->gameObject());
    }
    auto* own = (granted ? notGetHistoryText : notUsedHistoryText).get();
    auto* other = (granted ? notUsedHistoryText : notGetHistoryText).get();
    // Emptiness is judged by the records and not by the rows, so a history whose items are all
    // left out shows neither rows nor the empty text.
    if (own) own->SetActive(records.empty());
    if (other) other->SetActive(false);
    for (const auto& record : records) {
        // The offset is looked up for the record's own instant, so entries from either side of a
        // clock change each get the offset of their time.
        const DateTimeOffset at(record.at, Platform::Core::TimeZone::LocalOffset(
                                               std::chrono::time_point_cast<std::chrono::system_clock::duration>(record.at)));
        for (const auto& line : record.lines) {
            std::string name;
            if (!line.itemId.empty()) {
                try {
                    // Items are awaited one after another, which keeps the rows in record order
                    // however long a lookup takes.
                    auto creating = factory->CreateCatalogItemModel(line.itemId);
                    auto model = co_await creating;
                    if (!model) throw std::runtime_error("no model");
                    name = model->DisplayName();
                } catch (const std::exception& e) {
                    // One unknown item must not hide the rest of the history.
                    Platform::Core::Debug::LogWarning("[ItemHistory] The item " + line.itemId + " is left out: " + e.what());
                    // A failed lookup may also have waited, so the same check is needed here. self
                    // comes first because fillGeneration is a member and must not be read once the
                    // view is gone.
                    if (!self || generation != fillGeneration) co_return;
                    continue;
                }
                if (!self || generation != fillGeneration) co_return;
            } else {
                name = VirtualCurrencyType(line.currency).DisplayName();
            }
            // Nothing waits between the check above and this point, so the row goes into a list
            // this fill still owns.
            auto* row = NewRow();
            row->SetContents(name, line.amount);
            row->SetReason(record.reason);
            row->SetDateTime(at);
        }
    }
}

}  // namespace Orvik::Shop
