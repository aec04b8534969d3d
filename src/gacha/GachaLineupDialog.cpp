/*
 * Fills a dialog with one tab per line-up and, for the selected tab, the drop rates of its table.
 * Show stores the data, adds the tabs, selects the first and fades in. ChangeTab, run for a
 * reported selection, clears the cells, reads the skin rarities, groups the nodes with Kinds, adds
 * a summary row per group and starts a CreateItemCell for each. tabCts ties this work to the
 * latest tab: a newer ChangeTab or OnDestroy cancels the token checked after the awaits.
 */
#include "src/gacha/GachaLineupDialog.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/GameObject.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/reactive/Disposables.h"
#include "platform/ui/Text.h"
#include "src/data/Enum.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/models/CatalogItemModel.h"
#include "src/ui/DialogParts.h"
#include "src/utils/OrvikMath.h"

namespace Orvik {

using MasterData::Rarity;
using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;
using Node = DropTableModel::Node;

namespace {

// Lowest probability first; equal ones keep their table order.
void SortByProbability(std::vector<const Node*>& nodes) {
    std::stable_sort(nodes.begin(), nodes.end(), [](const Node* a, const Node* b) { return a->Probability < b->Probability; });
}

const CatalogItemModel* ItemOf(const Node* node) { return node ? node->CatalogItemModel.get() : nullptr; }

// The first content (by item id) of a bundle that is a skin.
std::shared_ptr<const CatalogItemModel> FirstSkinContent(const CatalogItemModel& item) {
    for (const auto& content : GachaLineupDialog::DistinctContents(item))
        if (content->IsSkinItem()) return content;
    return nullptr;
}

bool HoldsPortable(const CatalogItemModel& item) {
    for (const auto& content : GachaLineupDialog::DistinctContents(item))
        if (content->IsPortableItem()) return true;
    return false;
}

// The skin whose rarity files the node: its own item, or a bundle's first skin.
std::optional<std::string> SkinIdOf(const CatalogItemModel& item) {
    if (!item.IsBundle()) return item.IsSkinItem() ? std::optional<std::string>(item.ItemId()) : std::nullopt;
    auto skin = FirstSkinContent(item);
    return skin ? std::optional<std::string>(skin->ItemId()) : std::nullopt;
}

// A skin without a master record throws, which ends Kinds as a whole; in ChangeTab that comes
// after the old cells are cleared and before a new row is made.
Rarity RarityOf(const std::map<std::string, Rarity>& skinRarity, const std::string& skinId) {
    auto it = skinRarity.find(skinId);
    if (it == skinRarity.end()) throw std::out_of_range("No skin master data: " + skinId);
    return it->second;
}

template <class T>
void Map(const Platform::Core::CloneMap& map, Ref<T>& ref) {
    ref = map.Map(ref.get());
}

}  // namespace

GachaLineupDialog::GachaLineupDialog() : characterSkinMasterDataRepository(std::make_shared<MasterData::CharacterSkinMasterDataRepository>()) {}

// Copying subscribed would make Show skip the copy's own tab bar, and copying the cell lists would
// let its ClearCells destroy cells that belong to other.
GachaLineupDialog::GachaLineupDialog(const GachaLineupDialog& other)
    : Behaviour(other),
      fader(other.fader),
      typeRateCellTemplate(other.typeRateCellTemplate),
      gachaItemCellTemplate(other.gachaItemCellTemplate),
      typeRateParent(other.typeRateParent),
      gachaItemRatePrent(other.gachaItemRatePrent),
      tab(other.tab),
      closeButton(other.closeButton),
      characterSkinMasterDataRepository(std::make_shared<MasterData::CharacterSkinMasterDataRepository>()) {}

void GachaLineupDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    Map(map, fader);
    Map(map, typeRateCellTemplate);
    Map(map, gachaItemCellTemplate);
    Map(map, typeRateParent);
    Map(map, gachaItemRatePrent);
    Map(map, tab);
    Map(map, closeButton);
}

void GachaLineupDialog::Awake() {
    if (auto* t = typeRateCellTemplate.get()) t->gameObject()->SetActive(false);
    if (auto* t = gachaItemCellTemplate.get()) t->gameObject()->SetActive(false);
}

void GachaLineupDialog::OnDestroy() {
    if (tabCts) tabCts->Cancel();
}

// Floors to five decimals first because the format alone rounds to nearest: 1.234567 would print
// as 1.23457%. Nothing is multiplied by 100, so 0.5 prints as 0.50000%.
std::string GachaLineupDialog::RateText(float rate) {
    char text[64];
    std::snprintf(text, sizeof text, "%.5f%%", static_cast<double>(Utils::OrvikMath::Floor(rate, 5)));
    return text;
}

// Keeps the first content for each item id, in listed order, and skips null entries: ids a, b, a
// give a, b. An item without contents gives an empty list.
std::vector<std::shared_ptr<const CatalogItemModel>> GachaLineupDialog::DistinctContents(const CatalogItemModel& item) {
    std::vector<std::shared_ptr<const CatalogItemModel>> out;
    if (!item.Contents()) return out;
    std::set<std::string> seen;
    for (const auto& content : *item.Contents())
        if (content && seen.insert(content->ItemId()).second) out.push_back(content);
    return out;
}

// Files the nodes into labelled groups: SS, the other rarities, icons and frames, then
// consumables. Empty groups are left out, so a caller may read nodes.front(). The tests are not
// exclusive: a bundle holding a skin and a portable item lands in its skin's rarity group and in
// consumables, and counts in both rates. The groups point into table, which must outlive them.
std::vector<GachaLineupDialog::Group> GachaLineupDialog::Kinds(const DropTableModel& table,
                                                               const std::map<std::string, Rarity>& skinRarity) {
    std::vector<const Node*> characters;
    std::vector<const Node*> skins;
    Group icons{IconFrameLabel, std::nullopt, {}};
    Group consumables{ConsumableLabel, std::nullopt, {}};
    for (const auto& node : table.Nodes()) {
        const auto* item = ItemOf(&node);
        if (!item) continue;
        if (!item->IsBundle() && item->IsCharacterItem()) characters.push_back(&node);
        if (SkinIdOf(*item)) skins.push_back(&node);
        if (!item->IsBundle() && (item->IsProfileIconItem() || item->IsProfileFrameItem())) icons.nodes.push_back(&node);
        if ((!item->IsBundle() && item->IsPortableItem()) || (item->IsBundle() && HoldsPortable(*item))) consumables.nodes.push_back(&node);
    }
    SortByProbability(characters);
    SortByProbability(skins);
    // Skin groups by rarity, highest first.
    std::map<Rarity, std::vector<const Node*>, std::greater<>> byRarity;
    // Each node in skins passed SkinIdOf above, so both dereferences have a value. The probability
    // order carries over into every rarity's list.
    for (const auto* node : skins) byRarity[RarityOf(skinRarity, *SkinIdOf(*ItemOf(node)))].push_back(node);

    std::vector<Group> kinds;
    // A character counts as SS without a rarity lookup, as in CreateItemCell. SS skins join the
    // characters, and the search keeps a node that is both from counting twice.
    Group ss{SSLabel, Rarity::SS, characters};
    if (auto it = byRarity.find(Rarity::SS); it != byRarity.end())
        for (const auto* node : it->second)
            if (std::find(ss.nodes.begin(), ss.nodes.end(), node) == ss.nodes.end()) ss.nodes.push_back(node);
    // Both parts were sorted, but one appended to the other need not be.
    SortByProbability(ss.nodes);
    if (!ss.nodes.empty()) kinds.push_back(std::move(ss));
    for (auto& [rarity, nodes] : byRarity)
        if (rarity != Rarity::SS) kinds.push_back(Group{std::string(EnumName(rarity)), rarity, nodes});
    SortByProbability(icons.nodes);
    SortByProbability(consumables.nodes);
    if (!icons.nodes.empty()) kinds.push_back(std::move(icons));
    if (!consumables.nodes.empty()) kinds.push_back(std::move(consumables));
    return kinds;
}

Task<> GachaLineupDialog::Show(std::vector<LineUps> lineups, std::map<std::string, DropTableModel> tables) {
    lineupList = std::move(lineups);
    dropTables = std::move(tables);
    // The dialog may be destroyed while Show is suspended; this reference can be tested
    // afterwards, a raw this cannot.
    Ref<GachaLineupDialog> self(this);
    auto* bar = tab.get();
    if (bar && !subscribed) {
        // Without the flag a second Show would add a second handler, and each selection would run
        // ChangeTab twice.
        subscribed = true;
        Platform::Reactive::AddTo(bar->OnTabSelected().Subscribe([self](const std::string& id) {
                                      if (auto* dialog = self.get()) dialog->ChangeTab(id).Forget();
                                  }),
                                  this);
    }
    if (bar) {
        auto ordered = lineupList;
        std::stable_sort(ordered.begin(), ordered.end(), [](const LineUps& a, const LineUps& b) { return a.DisplayOrder < b.DisplayOrder; });
        const auto& locale = Platform::Localization::LocalizationSettings::SelectedLocale().Identifier;
        for (const auto& lineup : ordered) {
            auto info = bar->AddTab(lineup.LineUpId);
            if (!info || !info->Toggle) continue;
            auto name = lineup.DisplayName.find(locale);
            for (auto* text : info->Toggle->gameObject()->GetComponentsInChildren<Platform::UI::Text>(true))
                text->SetText(name != lineup.DisplayName.end() ? name->second : std::string());
        }
        if (!ordered.empty()) {
            // A selection asked before the tab bar has started is not reported, nor one its group
            // made on starting: wait for the start, and change the tab here when no report came.
            auto started = Platform::Async::NextFrame(Platform::Async::GetCancellationTokenOnDestroy(this));
            co_await started;
            if (!self || !self->tab) co_return;
            const auto first = ordered.front().LineUpId;
            self->tab->Select(first);
            if (self->tab->CurrentSelectedTabId() != first) self->ChangeTab(first).Forget();
        }
    }
    co_await UI::DialogParts::Fade(self->fader, true);
}

Task<> GachaLineupDialog::Hide() { return UI::DialogParts::Fade(fader, false); }

Platform::Reactive::Observable<Unit> GachaLineupDialog::OnCloseButtonClicked() const { return UI::DialogParts::Clicks(closeButton); }

Task<> GachaLineupDialog::OnBack(bool& withSceneTransition) {
    (void)withSceneTransition;
    // Back counts as a press of the close button, so listeners of OnCloseButtonClicked decide what
    // follows.
    UI::DialogParts::RaiseClick(closeButton);
    co_return;
}

void GachaLineupDialog::ClearCells() {
    for (auto& row : typeRateCellList)
        if (auto* r = row.get()) Platform::Core::Object::Destroy(r->gameObject());
    for (auto& block : itemRateCellList)
        if (auto* b = block.get()) Platform::Core::Object::Destroy(b->gameObject());
    typeRateCellList.clear();
    itemRateCellList.clear();
}

Task<> GachaLineupDialog::ChangeTab(std::string lineUpId) {
    if (tabCts) tabCts->Cancel();
    // tabCts may belong to a newer call by the time the read below returns; the local source still
    // tells whether this call was the one cancelled.
    auto source = std::make_shared<Platform::Async::CancellationTokenSource>();
    tabCts = source;
    Ref<GachaLineupDialog> self(this);
    ClearCells();
    auto found = dropTables.find(lineUpId);
    if (found == dropTables.end()) co_return;
    // The blocks read the nodes after their awaits: they share this copy.
    auto table = std::make_shared<const DropTableModel>(found->second);

    auto read = characterSkinMasterDataRepository->GetAll();
    auto records = co_await read;
    auto* dialog = self.get();
    // Without this check a slow read for an earlier tab would add its rows to those of the newer
    // one.
    if (!dialog || source->IsCancellationRequested()) co_return;
    std::map<std::string, Rarity> skinRarity;
    for (const auto& record : records)
        if (record) skinRarity[record->Id()] = record->Rarity();
    const auto kinds = Kinds(*table, skinRarity);

    for (const auto& group : kinds) {
        auto* original = dialog->typeRateCellTemplate.get();
        if (!original) break;
        float rate = 0.0f;
        // Sums the unrounded probabilities and floors once: two nodes of 0.000006 show as
        // 0.00001%, while flooring each first would give zero.
        for (const auto* node : group.nodes) rate += node->Probability;
        auto* row = Platform::Core::Instantiate(original, dialog->typeRateParent.get());
        row->gameObject()->SetActive(true);
        row->SetData(group.label, RateText(rate));
        if (group.rarity) {
            // Kinds returns no empty group, so front() exists. That first node alone decides
            // whether the row shows the group's rarity.
            const auto* first = ItemOf(group.nodes.front());
            if (first && (first->IsCharacterItem() || first->IsSkinItem() || (first->IsBundle() && FirstSkinContent(*first))))
                row->SetRarity(*group.rarity);
        }
        dialog->typeRateCellList.emplace_back(row);
    }
    // Not awaited, so a skin lookup in one block does not hold up the others; the token lets a
    // later tab stop them.
    for (const auto& group : kinds) dialog->CreateItemCell(table, group, source->Token()).Forget();
}

// table is held, not read: as a by-value parameter it lives in the coroutine frame and keeps the
// nodes that group points to alive across the awaits.
Task<> GachaLineupDialog::CreateItemCell(std::shared_ptr<const DropTableModel> table, Group group, Platform::Async::CancellationToken cancellation) {
    (void)table;
    auto* original = gachaItemCellTemplate.get();
    if (!original) co_return;
    Ref<GachaLineupDialog> self(this);
    auto* block = Platform::Core::Instantiate(original, gachaItemRatePrent.get());
    block->gameObject()->SetActive(true);
    block->SetTitleName(group.label);
    // Recorded before the first await, so a ClearCells in the meantime destroys this block too.
    itemRateCellList.emplace_back(block);
    Ref<GachaItemCell> cell(block);
    // A local share keeps the repository alive during a pending Get even if the dialog goes away.
    auto repository = characterSkinMasterDataRepository;
    for (const auto* node : group.nodes) {
        const auto* item = ItemOf(node);
        if (!item) continue;
        const auto rate = RateText(node->Probability);
        if (!item->IsBundle()) {
            if (item->IsCharacterItem())
                cell->AddItemRateCellWithRarity(item->DisplayName(), rate, Rarity::SS);
            else
                cell->AddItemRateCell(item->DisplayName(), rate);
            continue;
        }
        // Each skin or portable content gets a row at the bundle's full rate: a bundle at 0.5 with
        // two skins gives two rows of 0.50000%.
        for (const auto& content : DistinctContents(*item)) {
            if (content->IsSkinItem()) {
                auto get = repository->Get(content->ItemId());
                auto skin = co_await get;
                // During the await the dialog or block may have been destroyed or the tab changed,
                // so all three are tested before the cell is touched.
                if (!self || !cell || cancellation.IsCancellationRequested()) co_return;
                if (!skin) throw std::out_of_range("No skin master data: " + content->ItemId());
                cell->AddItemRateCellWithRarity(content->DisplayName(), rate, skin->Rarity());
            } else if (content->IsPortableItem()) {
                cell->AddItemRateCell(item->DisplayName(), rate);
            }
        }
    }
}

}  // namespace Orvik
