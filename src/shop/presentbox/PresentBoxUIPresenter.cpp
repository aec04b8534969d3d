/*
 * Drives the present box screen: it reads presents and granted history from repositories, cuts
 * them into pages, turns entries into row models and hands those to the view. Inject stores the
 * services and completes a task that Start waits on, after which the buttons are wired and the
 * first list loads. Tab events load a whole list into memory, page events redraw from that list,
 * and opening presents ends in a fresh load of the present list. The loading runs in coroutines,
 * which hold a Ref to the presenter and test it after an await before they touch members again.
 */
#include "src/shop/presentbox/PresentBoxUIPresenter.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/TimeZone.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/reactive/Disposables.h"
#include "src/app/App.h"
#include "src/data/AbstractGrantItemReason.h"
#include "src/data/GrantItemReasonDeserializer.h"
#include "src/login/Authentication.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendPresentBoxAPI.h"
#include "src/repositories/PresentBoxHistoryRepository.h"
#include "src/repositories/PresentBoxRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/shop/ReasonStringTable.h"
#include "src/shop/RewardConfirmationDialogArg.h"
#include "src/shop/RewardConfirmationDialogAsyncFactory.h"
#include "src/shop/presentbox/PresentBoxUIView.h"
#include "src/strings/StringTable.h"
#include "src/ui/DialogParts.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/PaginationView.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Shop {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::AddTo;
using Platform::Reactive::Unit;

namespace {

// Built anew for each call, so it carries the session current at that moment; without an
// Authentication instance the session is null.
RemoteAPI::APIContext CurrentContext() {
    auto* authentication = Authentication::Authentication::Instance();
    return RemoteAPI::APIContext(authentication ? authentication->CurrentSession() : nullptr);
}

// Rounds up, so a part-filled last page counts: 23 entries give (23 + 9) / 10 = 3 pages, 20 give
// 2, and an empty list gives 0.
int PageCount(std::size_t count) { return static_cast<int>((count + PresentBoxUIPresenter::PageSize - 1) / PresentBoxUIPresenter::PageSize); }

}  // namespace

// A copy starts with references that still name the original's view and pager; mapping swaps them
// for the clone's own.
void PresentBoxUIPresenter::RemapReferences(const Platform::Core::CloneMap& map) {
    presentBoxUIView = map.Map(presentBoxUIView.get());
    paginationView = map.Map(paginationView.get());
}

void PresentBoxUIPresenter::Inject(Platform::DI::DiContainer& c) {
    Inject(c.Resolve<Repository::PresentBoxRepository>(), c.Resolve<Repository::PresentBoxHistoryRepository>(),
           c.Resolve<Repository::StoreModelFactory>(), c.Resolve<RemoteAPI::BackendPresentBoxAPI>(),
           c.Resolve<RewardConfirmationDialogAsyncFactory>(), c.Resolve<RemoteAPI::ApiCacheController>(), c.Resolve<Orvik::StringTable>(),
           c.Resolve<Platform::Reactive::Subject<LobbyBadgeUpdateModel>>(), c.Resolve<ReasonStringTable>());
}

void PresentBoxUIPresenter::Inject(std::shared_ptr<Repository::PresentBoxRepository> presents,
                                   std::shared_ptr<Repository::PresentBoxHistoryRepository> histories,
                                   std::shared_ptr<Repository::StoreModelFactory> factory, std::shared_ptr<RemoteAPI::BackendPresentBoxAPI> api,
                                   std::shared_ptr<RewardConfirmationDialogAsyncFactory> rewardDialogs,
                                   std::shared_ptr<RemoteAPI::ApiCacheController> caches, std::shared_ptr<Orvik::StringTable> strings,
                                   std::shared_ptr<Platform::Reactive::Subject<LobbyBadgeUpdateModel>> badges,
                                   std::shared_ptr<ReasonStringTable> reasons) {
    presentBoxRepository = std::move(presents);
    presentBoxHistoryRepository = std::move(histories);
    storeModelFactory = std::move(factory);
    presentBoxAPI = std::move(api);
    rewardConfirmationDialogAsyncFactory = std::move(rewardDialogs);
    apiCacheController = std::move(caches);
    stringTable = std::move(strings);
    lobbyBadgeUpdate = std::move(badges);
    reasonStringTable = std::move(reasons);
    // Completed last, because the continuation set in Start goes on to use the fields assigned
    // above; completing it earlier could start the load with null services.
    onInjected.TrySetResult();
}

// Loading needs the injected services, so it hangs on onInjected instead of running here at once.
// The continuation holds a Ref rather than a bare this, as the presenter may be destroyed before
// the injection comes.
void PresentBoxUIPresenter::Start() {
    Ref<PresentBoxUIPresenter> self(this);
    onInjected.GetTask().OnCompleted([self] {
        if (auto* p = self.get()) p->StartInternal().Forget();
    });
}

// Subscribes before the screen fades in, so input during the fade is already heard. The first list
// is loaded explicitly at the end, since the view sends its leading tab id before these
// subscriptions exist.
Task<> PresentBoxUIPresenter::StartInternal() {
    Ref<PresentBoxUIPresenter> self(this);
    if (auto* view = presentBoxUIView.get()) {
        AddTo(view->OnTabSelected().Subscribe([self](const std::string& id) {
                  auto* p = self.get();
                  if (!p) return;
                  if (id == PresentListTab) p->ShowPresentBoxList().Forget();
                  if (id == HistoryTab) p->ShowHistory().Forget();
              }),
              this);
        AddTo(view->OnCloseButtonClicked().Subscribe([self](const Unit&) {
                  if (auto* p = self.get()) p->HideAndDestroy().Forget();
              }),
              this);
        AddTo(view->OnReceiveButtonClicked().Subscribe([self](const std::string& id) {
                  if (auto* p = self.get()) p->OpenPresentBoxes({id}).Forget();
              }),
              this);
        AddTo(view->OnAllReceiveButtonClicked().Subscribe([self](const Unit&) {
                  // The ids are worked out at the click, so they follow the page and the list held
                  // at that time.
                  if (auto* p = self.get()) p->OpenPresentBoxes(p->PresentIdsOfPage()).Forget();
              }),
              this);
    }
    if (auto* pages = paginationView.get()) {
        AddTo(pages->OnIndexChanged().Subscribe([self](int index) {
                  if (auto* p = self.get()) p->OnMovePage(index).Forget();
              }),
              this);
    }
    auto showing = Show();
    co_await showing;
    if (!self) co_return;
    auto loading = ShowPresentBoxList();
    co_await loading;
}

Task<> PresentBoxUIPresenter::Show() {
    if (auto* view = presentBoxUIView.get()) return view->Show();
    return Platform::Async::CompletedTask();
}

Task<> PresentBoxUIPresenter::Hide() {
    if (auto* view = presentBoxUIView.get()) return view->Hide();
    return Platform::Async::CompletedTask();
}

Task<> PresentBoxUIPresenter::HideAndDestroy() {
    // Looked up before the await, because this may be gone once the fade ends. The Ref reads null
    // if the object was destroyed meanwhile, which spares a second Destroy.
    Ref<Platform::Core::GameObject> root(UI::DialogParts::ScreenRootObject(this));
    auto hiding = Hide();
    co_await hiding;
    if (auto* object = root.get()) Platform::Core::Object::Destroy(object);
}

// Back closes the screen the same way as the close button and leaves the flag as the caller set
// it.
Task<> PresentBoxUIPresenter::OnBack(bool&) { return HideAndDestroy(); }

// Only the last page can be short. With 23 entries in pages of 10, index 2 of 3 pages gets 23 % 10
// = 3; with 20 entries the last page's remainder is 0, which stands for a full 10. An index past
// the last page still yields pageSize, so PageOf checks the range itself.
int PresentBoxUIPresenter::GetSizeInPage(int count, int pageSize, int pageIndex, int totalPageCount) {
    if (count == 0) return 0;
    if (pageIndex + 1 == totalPageCount) {
        const int rest = count % pageSize;
        return rest == 0 ? pageSize : rest;
    }
    return pageSize;
}

// Copies one page out, so the result stays valid when the source list is replaced. For 23 entries
// and index 2, start is 20 and the copy covers positions 20 to 22.
template <class T>
std::vector<T> PresentBoxUIPresenter::PageOf(const std::vector<T>& list, int pageIndex) const {
    const int count = static_cast<int>(list.size());
    const int size = GetSizeInPage(count, PageSize, pageIndex, PageCount(list.size()));
    const int start = pageIndex * PageSize;
    // Must come before the iterators are formed, as an offset outside the list would be undefined
    // behaviour. It covers the empty list too, where start 0 is not below count 0.
    if (pageIndex < 0 || start >= count) return {};
    return std::vector<T>(list.begin() + start, list.begin() + std::min(count, start + size));
}

std::vector<std::string> PresentBoxUIPresenter::PresentIdsOfPage() const {
    std::vector<std::string> ids;
    for (const auto& present : PageOf(presentBoxList, currentPageIndex)) ids.push_back(present.ItemInstanceId);
    return ids;
}

// A record with 5 of item x, 2 more of x, 1 of y and one plain currency gives three rows: x with
// 7, y with 1, then the currency. Rows, not records, are what the history pages count.
std::vector<PresentBoxUIPresenter::FlattenGrantedHistory> PresentBoxUIPresenter::Flatten(
    const std::vector<SharedModels::GrantedHistory>& histories) {
    std::vector<FlattenGrantedHistory> rows;
    for (const auto& history : histories) {
        // Kept as an index because push_back may move the rows and spoil an iterator. Searching
        // from here on confines grouping to one record: the same item in the next record starts a
        // row of its own.
        const auto first = rows.size();
        for (const auto& item : history.Granted.Items) {
            auto group = std::find_if(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end(),
                                      [&](const FlattenGrantedHistory& row) { return row.Item && row.Item->ItemId == item.ItemId; });
            if (group != rows.end()) {
                // Every entry counts with its own amount: a grant of five is five, not one.
                group->Amount += item.Amount;
                continue;
            }
            // Item keeps the first entry of its group, with that entry's own amount; the group's
            // total is in row.Amount.
            FlattenGrantedHistory row;
            row.Item = item;
            row.History = history;
            row.Amount = item.Amount;
            rows.push_back(std::move(row));
        }
        for (const auto& [code, amount] : history.Granted.VirtualCurrencies) {
            VirtualCurrencyType currency(code);
            // Composite currencies get no row at all, so a record that holds nothing else leaves
            // no trace in the history.
            if (currency.IsComposite()) continue;
            FlattenGrantedHistory row;
            row.CurrencyType = currency;
            row.History = history;
            // The unsigned amount is capped before the cast: 3000000000 becomes 2147483647 instead
            // of turning negative.
            row.Amount = static_cast<std::int32_t>(std::min<std::uint32_t>(amount, INT32_MAX));
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// Loads the present list afresh and shows its first page. The fields change only after the read
// succeeds, so a read that throws leaves the former tab, page and list in place.
Task<> PresentBoxUIPresenter::ShowPresentBoxList() {
    Ref<PresentBoxUIPresenter> self(this);
    UI::LoadingBarrierScope barrier(LoadingText);
    // The local shared_ptr keeps the repository alive through the await, even if the presenter
    // that owns the other reference is destroyed.
    auto repository = presentBoxRepository;
    auto reading = repository->GetAll(CurrentContext());
    auto presents = co_await reading;
    if (!self) co_return;
    presentBoxList = std::move(presents);
    currentTab = PresentListTab;
    currentPageIndex = 0;
    totalPage = PageCount(presentBoxList.size());
    auto updating = UpdatePresentBoxList(PageOf(presentBoxList, 0));
    co_await updating;
    if (!self) co_return;
    // The pager, the count and the lobby badge take the size of the whole list, not of the page:
    // 23 presents show 10 rows but count as 23.
    const int count = static_cast<int>(presentBoxList.size());
    if (auto* pages = paginationView.get()) pages->SetupPagination(count, PageSize);
    if (auto* view = presentBoxUIView.get()) view->SetNotRecievedCount(count);
    LobbyBadgeUpdateModel badge;
    badge.PresentBoxBadge = count > 0;
    if (lobbyBadgeUpdate) lobbyBadgeUpdate->OnNext(badge);
}

Task<> PresentBoxUIPresenter::ShowHistory() {
    Ref<PresentBoxUIPresenter> self(this);
    UI::LoadingBarrierScope barrier(LoadingText);
    auto repository = presentBoxHistoryRepository;
    auto reading = repository->GetAll();
    auto histories = co_await reading;
    if (!self) co_return;
    // Flattened before paging, so the pager counts rows and one record's rows may fall on two
    // pages.
    historyList = Flatten(histories);
    currentTab = HistoryTab;
    currentPageIndex = 0;
    totalPage = PageCount(historyList.size());
    auto updating = UpdateHistoryList(PageOf(historyList, 0));
    co_await updating;
    if (!self) co_return;
    if (auto* pages = paginationView.get()) pages->SetupPagination(static_cast<int>(historyList.size()), PageSize);
}

// Clears the view and adds the rows one by one, each after its own translation. The list is taken
// by value because callers pass a temporary that dies while this coroutine is still suspended.
Task<> PresentBoxUIPresenter::UpdatePresentBoxList(std::vector<Platform::Backend::ItemInstance> presents) {
    Ref<PresentBoxUIPresenter> self(this);
    if (auto* view = presentBoxUIView.get()) {
        view->Clear();
        view->SetNotPresentText(presents.empty());
    }
    // Read once, so that one page keeps one language even if the locale changes between two
    // awaits.
    const auto localeCode = Platform::Localization::LocalizationSettings::SelectedLocale().Identifier;
    for (auto& present : presents) {
        // Stays empty when the translation throws, and the row is then skipped below.
        std::optional<PresentBoxItemModel> model;
        try {
            auto translating = TranslateViewModel(present, localeCode);
            model = co_await translating;
        } catch (const std::exception& e) {
            // One present that cannot be shown must not hide the others, nor leave the page half set.
            Platform::Core::Debug::LogWarning("[PresentBox] The present " + present.ItemInstanceId + " is left out: " + e.what());
        }
        if (!self) co_return;
        if (auto* view = presentBoxUIView.get(); view && model) view->AddItem(*model);
    }
    if (auto* view = presentBoxUIView.get()) {
        // Follows the presents of the page, not the rows built: a present left out above still
        // counts here and is still among the ids of PresentIdsOfPage.
        view->SetAllReceiveButtonEnabled(!presents.empty());
        view->ResetScrollPosition();
    }
}

Task<> PresentBoxUIPresenter::UpdateHistoryList(std::vector<FlattenGrantedHistory> rows) {
    Ref<PresentBoxUIPresenter> self(this);
    if (auto* view = presentBoxUIView.get()) {
        view->Clear();
        view->SetNotHistoryText(rows.empty());
    }
    const auto localeCode = Platform::Localization::LocalizationSettings::SelectedLocale().Identifier;
    for (auto& row : rows) {
        std::optional<PresentBoxHistoryModel> model;
        try {
            auto translating = TranslateViewModel(row, localeCode);
            model = co_await translating;
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogWarning(std::string("[PresentBox] A history row is left out: ") + e.what());
        }
        if (!self) co_return;
        if (auto* view = presentBoxUIView.get(); view && model) view->AddItem(*model);
    }
    if (auto* view = presentBoxUIView.get()) view->ResetScrollPosition();
}

// Uses its parameters and local copies of the services once it has awaited, never this, so it
// needs no Ref check. An item that cannot be built throws, and UpdatePresentBoxList turns that
// into a skipped row.
Task<PresentBoxItemModel> PresentBoxUIPresenter::TranslateViewModel(Platform::Backend::ItemInstance present, std::string localeCode) {
    auto factory = storeModelFactory;
    auto strings = stringTable;
    auto creating = factory->CreateCatalogItemModel(present.ItemId);
    auto catalogItem = co_await creating;
    if (!catalogItem) throw std::runtime_error("the catalog item " + present.ItemId + " could not be built");
    PresentBoxItemModel model;
    if (present.CustomData) {
        if (auto reasonText = present.CustomData->find("Reason"); reasonText != present.CustomData->end()) {
            auto reason = SharedModels::GrantItemReasonDeserializer::Parse(reasonText->second);
            // A general reason brings its own text per locale; a locale it lacks leaves the title
            // unset. A login pack reason is worded from the string table, and a reason of another
            // type leaves title and message as they were.
            if (auto* general = dynamic_cast<const SharedModels::GrantItemGeneralReason*>(reason.get())) {
                if (auto text = general->ReasonLocalizedString.find(localeCode); text != general->ReasonLocalizedString.end()) model.Title = text->second;
            } else if (auto* pack = dynamic_cast<const SharedModels::GrantItemLoginPackReason*>(reason.get())) {
                auto packCreating = factory->CreateCatalogItemModel(pack->LoginPackId);
                auto packItem = co_await packCreating;
                if (!packItem) throw std::runtime_error("the login pack " + pack->LoginPackId + " could not be built");
                // The title names the item received, the message the pack it came from and the
                // day, which is why the pack needs a catalog lookup of its own.
                model.Title = strings->GetLocalized(StringTableKey::LoginPackReasonTitle, {{"ItemName", catalogItem->DisplayName()}});
                model.Message = strings->GetLocalized(StringTableKey::LoginPackReasonMessage,
                                                      {{"LoginPackName", packItem->DisplayName()}, {"Day", std::to_string(pack->Day)}});
            }
        }
    }
    model.ItemId = present.ItemId;
    model.InstanceId = present.ItemInstanceId;
    model.CatalogItem = catalogItem;
    model.ReceivedAt = present.PurchaseDate ? DateTimeOffset(std::chrono::time_point_cast<Ticks>(*present.PurchaseDate)) : DateTimeOffset();
    if (present.Expiration) model.ExpiredAt = DateTimeOffset(std::chrono::time_point_cast<Ticks>(*present.Expiration));
    model.Received = false;
    co_return model;
}

Task<PresentBoxHistoryModel> PresentBoxUIPresenter::TranslateViewModel(FlattenGrantedHistory row, std::string) {
    auto reasons = reasonStringTable;
    PresentBoxHistoryModel model;
    if (row.Item) {
        auto factory = storeModelFactory;
        auto creating = factory->CreateCatalogItemModel(row.Item->ItemId);
        model.CatalogItem = co_await creating;
        if (!model.CatalogItem) throw std::runtime_error("the catalog item " + row.Item->ItemId + " could not be built");
    }
    // Without a string table for reasons the row still appears, with the fixed unknown text.
    model.Message = reasons ? reasons->GrantedReason(row.History.GrantedSource) : std::string(ReasonStringTable::UnknownReason);
    model.CurrencyType = row.CurrencyType;
    model.Amount = row.Amount;
    const auto at = row.History.DateTime;
    // The offset is asked for the time of the grant, not for now, so a record from another part of
    // the year gets the offset of its own date.
    model.ReceivedAt = DateTimeOffset(at, Platform::Core::TimeZone::LocalOffset(std::chrono::time_point_cast<std::chrono::system_clock::duration>(at)));
    co_return model;
}

// Redraws from the list already held, without a new read. Before the first load currentTab is
// empty, so only the index changes.
Task<> PresentBoxUIPresenter::OnMovePage(int pageIndex) {
    Ref<PresentBoxUIPresenter> self(this);
    currentPageIndex = pageIndex;
    if (currentTab == PresentListTab) {
        auto updating = UpdatePresentBoxList(PageOf(presentBoxList, pageIndex));
        co_await updating;
    } else if (currentTab == HistoryTab) {
        auto updating = UpdateHistoryList(PageOf(historyList, pageIndex));
        co_await updating;
    }
}

Task<> PresentBoxUIPresenter::OpenPresentBoxes(std::vector<std::string> presentBoxIds) {
    Ref<PresentBoxUIPresenter> self(this);
    UI::LoadingBarrierScope barrier(LoadingText);
    auto api = presentBoxAPI;
    auto dialogs = rewardConfirmationDialogAsyncFactory;
    auto caches = apiCacheController;
    auto opening = api->OpenPresentBoxes(CurrentContext(), std::move(presentBoxIds));
    auto response = co_await opening;
    RewardConfirmationDialogArg arg;
    arg.GrantedItems = response.Granted.Items;
    arg.VirtualCurrencies = response.Granted.VirtualCurrencies;
    // Each crystal grant is listed by itself and also summed: grants of 50 and 30 add two entries
    // and 80 to the total.
    for (const auto& result : response.Results) {
        for (const auto& crystal : result.GrantedRedeemCrystals) {
            arg.RedeemIds.push_back(crystal);
            arg.GetRedeemCrystal += crystal.Amount;
        }
    }
    auto creating = dialogs->Create(arg);
    auto* root = co_await creating;
    if (root) App::DoModal(root, true);
    // The presents are gone whatever became of the screen meanwhile.
    caches->Clear(RemoteAPI::ApiCacheClearType::RewardReceived);
    if (!self) co_return;
    // Reloads after the caches are cleared and lands on page 0, whichever page was open before.
    auto reloading = ShowPresentBoxList();
    co_await reloading;
}

}  // namespace Orvik::Shop
