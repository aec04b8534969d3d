/*
 * Drives the item history screen: it loads the granted or consumed history for the chosen tab and
 * hands it to the view. Work begins only when both Start has run and the repositories are
 * injected, in either order. Tab and close events from the view then start the loading and closing
 * coroutines, which use weak references because the screen may be destroyed while they wait.
 */
#include "src/shop/itemhistory/ItemHistoryPresenter.h"

#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/repositories/ConsumedHistoryRepository.h"
#include "src/repositories/GrantedHistoryRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Shop {

using Platform::Async::Task;
using Platform::Core::Ref;
using TabId = ItemHistoryView::TabId;

void ItemHistoryPresenter::Inject(Platform::DI::DiContainer& c) {
    Inject(c.Resolve<Repository::GrantedHistoryRepository>(), c.Resolve<Repository::ConsumedHistoryRepository>(),
           c.Resolve<Repository::StoreModelFactory>());
}

void ItemHistoryPresenter::Inject(std::shared_ptr<Repository::GrantedHistoryRepository> granted,
                                  std::shared_ptr<Repository::ConsumedHistoryRepository> consumed,
                                  std::shared_ptr<Repository::StoreModelFactory> factory) {
    grantedHistoryRepository = std::move(granted);
    consumedHistoryRepository = std::move(consumed);
    storeModelFactory = std::move(factory);
    // Must come last: completing this task may run StartInternal, which needs the fields above.
    onInjected.TrySetResult();
}

void ItemHistoryPresenter::Start() {
    Ref<ItemHistoryPresenter> self(this);
    // Runs StartInternal once injection is done; the reference is tested because the presenter may
    // be destroyed before that.
    onInjected.GetTask().OnCompleted([self] {
        if (auto* p = self.get()) p->StartInternal();
    });
}

void ItemHistoryPresenter::StartInternal() {
    auto* view = itemHistoryView.get();
    if (!view) return;
    view->SelectTab(TabId::Granted);
    Ref<ItemHistoryPresenter> self(this);
    Platform::Reactive::AddTo(view->OnCloseButtonClicked().Subscribe([self](const Platform::Reactive::Unit&) {
                                  if (auto* p = self.get()) p->HideAndDestroy().Forget();
                              }),
                              this);
    // StartWith delivers Granted on subscription, so the first list loads without a click and
    // matches the tab selected above.
    Platform::Reactive::AddTo(view->OnTabSelected().StartWith(TabId::Granted).Subscribe([self](TabId id) {
                                  auto* p = self.get();
                                  if (!p) return;
                                  if (id == TabId::Granted) p->ShowGrantedHistory().Forget();
                                  if (id == TabId::Consumed) p->ShowConsumedHistory().Forget();
                              }),
                              this);
}

Task<> ItemHistoryPresenter::ShowGrantedHistory() {
    Ref<ItemHistoryPresenter> self(this);
    // The local shared pointer keeps the repository alive during the read even if the presenter
    // goes away.
    auto repository = grantedHistoryRepository;
    auto reading = repository->GetAll();
    auto histories = co_await reading;
    if (!self) co_return;
    auto* view = itemHistoryView.get();
    if (!view) co_return;
    auto filling = view->ShowGrantedHistory(std::move(histories), storeModelFactory);
    co_await filling;
}

Task<> ItemHistoryPresenter::ShowConsumedHistory() {
    Ref<ItemHistoryPresenter> self(this);
    auto repository = consumedHistoryRepository;
    auto reading = repository->GetAll();
    auto histories = co_await reading;
    // After the wait the presenter may be gone, so members, the view included, are touched only
    // past this check.
    if (!self) co_return;
    auto* view = itemHistoryView.get();
    if (!view) co_return;
    auto filling = view->ShowConsumedHistory(std::move(histories), storeModelFactory);
    co_await filling;
}

Task<> ItemHistoryPresenter::Show() {
    if (auto* view = itemHistoryView.get()) return view->Show();
    // Without a view the caller still gets a task it can await.
    return Platform::Async::CompletedTask();
}

Task<> ItemHistoryPresenter::Hide() {
    if (auto* view = itemHistoryView.get()) return view->Hide();
    return Platform::Async::CompletedTask();
}

Task<> ItemHistoryPresenter::HideAndDestroy() {
    // Looked up before hiding, because this may no longer exist after the wait; from then on only
    // the local reference is used, and it is tested in case the root was destroyed meanwhile.
    Ref<Platform::Core::GameObject> root(UI::DialogParts::ScreenRootObject(this));
    auto hiding = Hide();
    co_await hiding;
    if (auto* object = root.get()) Platform::Core::Object::Destroy(object);
}

// Back closes the screen just as the close button does, and leaves the caller's flag as it was.
Task<> ItemHistoryPresenter::OnBack(bool&) { return HideAndDestroy(); }

}  // namespace Orvik::Shop
