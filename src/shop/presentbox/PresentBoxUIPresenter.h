/*
 * Declares the presenter of the present box, which holds the loaded presents and history rows, the
 * current tab and page, and the injected services that fill them. The view and the pager are
 * authored references, while the services arrive through Inject, and Start defers its work until
 * then. ShowPresentBoxList and ShowHistory replace a whole list and go to page 0; OnMovePage only
 * picks another slice of the list for the current tab. Both paths draw through the two Update
 * methods, which call TranslateViewModel for each row.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/backend/CatalogModels.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Subjects.h"
#include "src/data/Granted.h"
#include "src/data/GrantedHistory.h"
#include "src/data/LobbyBadgeUpdateModel.h"
#include "src/models/VirtualCurrencyType.h"
#include "src/shop/presentbox/PresentBoxHistoryModel.h"
#include "src/shop/presentbox/PresentBoxItemModel.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik {
class RewardConfirmationDialogAsyncFactory;
class StringTable;
}  // namespace Orvik
namespace Orvik::RemoteAPI {
class ApiCacheController;
class BackendPresentBoxAPI;
}  // namespace Orvik::RemoteAPI
namespace Orvik::Repository {
class PresentBoxHistoryRepository;
class PresentBoxRepository;
class StoreModelFactory;
}  // namespace Orvik::Repository
namespace Orvik::UI {
class PaginationView;
}  // namespace Orvik::UI

namespace Orvik::Shop {

class PresentBoxUIView;
class ReasonStringTable;

// The present box screen: the presents the backend holds for the player, opened one or a page at
// a time, and the history of what the box granted. It keeps the home's present box badge current.
class PresentBoxUIPresenter : public Platform::Core::Behaviour, public UI::IPresenter, public UI::IBack, public Platform::DI::IInjectable {
public:
    // Shared by the slicing, the page count and the pager setup; these must agree, or the pager
    // would offer pages that PageOf cuts differently.
    static constexpr int PageSize = 10;
    // Compared with the ids the view forwards from its tab, so both constants must match those
    // ids; an unmatched id loads nothing.
    static constexpr const char* PresentListTab = "PresentList";
    static constexpr const char* HistoryTab = "History";
    static constexpr const char* LoadingText = "通信中...";

    // One history row before translation: an item group of a record, or one of its currencies.
    struct FlattenGrantedHistory {
        std::optional<SharedModels::GrantedItem> Item;  // none for a currency row
        VirtualCurrencyType CurrencyType{std::string()};
        // A full copy of the record, so the row can be translated after the list it came from is
        // gone.
        SharedModels::GrantedHistory History;
        // The group's summed amount for an item row, the capped currency amount otherwise.
        std::int32_t Amount = 0;
    };

    // Authored.
    Platform::Core::Ref<PresentBoxUIView> presentBoxUIView;
    Platform::Core::Ref<UI::PaginationView> paginationView;

    PresentBoxUIPresenter() = default;
    // Copies only the authored references. Services, lists, page state and the injection signal
    // start fresh, so a copy does nothing on Start until it is injected itself.
    PresentBoxUIPresenter(const PresentBoxUIPresenter& other)
        : Behaviour(other), presentBoxUIView(other.presentBoxUIView), paginationView(other.paginationView) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<Repository::PresentBoxRepository> presentBoxRepository,
                std::shared_ptr<Repository::PresentBoxHistoryRepository> presentBoxHistoryRepository,
                std::shared_ptr<Repository::StoreModelFactory> storeModelFactory,
                std::shared_ptr<RemoteAPI::BackendPresentBoxAPI> presentBoxAPI,
                std::shared_ptr<RewardConfirmationDialogAsyncFactory> rewardConfirmationDialogAsyncFactory,
                std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController, std::shared_ptr<Orvik::StringTable> stringTable,
                std::shared_ptr<Platform::Reactive::Subject<LobbyBadgeUpdateModel>> lobbyBadgeUpdate,
                std::shared_ptr<ReasonStringTable> reasonStringTable);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    // Ends in the destruction of the screen's root object, so callers must not rely on the
    // presenter after it completes.
    Platform::Async::Task<> HideAndDestroy();
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    Platform::Async::Task<> ShowPresentBoxList();
    Platform::Async::Task<> ShowHistory();
    // The arguments of this and the next three methods are taken by value because they are
    // coroutines: a reference could dangle across an await.
    Platform::Async::Task<> UpdatePresentBoxList(std::vector<Platform::Backend::ItemInstance> presents);
    Platform::Async::Task<> UpdateHistoryList(std::vector<FlattenGrantedHistory> rows);
    Platform::Async::Task<PresentBoxItemModel> TranslateViewModel(Platform::Backend::ItemInstance present, std::string localeCode);
    Platform::Async::Task<PresentBoxHistoryModel> TranslateViewModel(FlattenGrantedHistory row, std::string localeCode);
    Platform::Async::Task<> OnMovePage(int pageIndex);
    // Opens the given presents, shows what they granted, then reloads the list. It does not check
    // for an empty list; the screen disables the all-receive button on an empty page.
    Platform::Async::Task<> OpenPresentBoxes(std::vector<std::string> presentBoxIds);

    // Expects totalPageCount to be count divided by pageSize, rounded up; otherwise the short last
    // page is not recognised.
    static int GetSizeInPage(int count, int pageSize, int pageIndex, int totalPageCount);
    // Items grouped by id in first-appearance order, then the currencies but "TS", record by record.
    static std::vector<FlattenGrantedHistory> Flatten(const std::vector<SharedModels::GrantedHistory>& histories);

    // What the screen holds.
    const std::optional<std::string>& CurrentTab() const { return currentTab; }
    int CurrentPageIndex() const { return currentPageIndex; }
    // Zero for an empty list, while CurrentPageIndex is then 0 as well, so the index is not always
    // below the total.
    int TotalPage() const { return totalPage; }
    // The instance ids the all-receive button opens.
    std::vector<std::string> PresentIdsOfPage() const;

protected:
    void Start() override;

private:
    Platform::Async::Task<> StartInternal();
    template <class T>
    std::vector<T> PageOf(const std::vector<T>& list, int pageIndex) const;

    // Joins Start to Inject: Inject completes it and the continuation registered by Start runs the
    // screen.
    Platform::Async::TaskCompletionSource<> onInjected;
    std::shared_ptr<Repository::PresentBoxRepository> presentBoxRepository;
    std::shared_ptr<Repository::PresentBoxHistoryRepository> presentBoxHistoryRepository;
    std::shared_ptr<Repository::StoreModelFactory> storeModelFactory;
    std::shared_ptr<RemoteAPI::BackendPresentBoxAPI> presentBoxAPI;
    std::shared_ptr<RewardConfirmationDialogAsyncFactory> rewardConfirmationDialogAsyncFactory;
    std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController;
    std::shared_ptr<Orvik::StringTable> stringTable;
    std::shared_ptr<Platform::Reactive::Subject<LobbyBadgeUpdateModel>> lobbyBadgeUpdate;
    std::shared_ptr<ReasonStringTable> reasonStringTable;

    // Empty until the first list has been read, then the tab whose list was loaded last, not the
    // one just pressed.
    std::optional<std::string> currentTab;
    int currentPageIndex = 0;
    int totalPage = 0;
    // The whole list as last read; pages are copied from it, and it is replaced rather than edited
    // after presents are opened.
    std::vector<Platform::Backend::ItemInstance> presentBoxList;
    std::vector<FlattenGrantedHistory> historyList;
};

}  // namespace Orvik::Shop
