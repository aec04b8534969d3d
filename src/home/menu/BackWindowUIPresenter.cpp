/*
 * Connects the back window's buttons and the back key to their effects. Awake subscribes to the
 * clicks and then fades the window in; no and close destroy the window, while yes restarts the
 * application.
 */
#include "src/home/menu/BackWindowUIPresenter.h"

#include "platform/reactive/Disposables.h"
#include "src/app/App.h"

namespace Orvik::Home {

using Platform::Core::Ref;
using Platform::Reactive::Unit;

void BackWindowUIPresenter::Awake() {
    auto* view = backWindowView.get();
    if (!view) return;
    // The click handlers hold this reference instead of the raw pointer, so a click that arrives
    // after the view is gone does nothing.
    Ref<BackWindowUIView> viewRef(view);
    auto close = [viewRef](const Unit&) {
        if (auto* v = viewRef.get()) v->HideAndDestroy().Forget();
    };
    Platform::Reactive::AddTo(view->OnWindowCloseButtonClicked().Subscribe(close), this);
    Platform::Reactive::AddTo(view->OnNoButtonClicked().Subscribe(close), this);
    Platform::Reactive::AddTo(view->OnYesButtonClicked().Subscribe([](const Unit&) { App::Reboot(); }), this);
    // Needs no injected services, so the window can show itself straight from Awake.
    view->Show().Forget();
}

Platform::Async::Task<> BackWindowUIPresenter::Show() {
    auto* view = backWindowView.get();
    return view ? view->Show() : Platform::Async::CompletedTask();
}

Platform::Async::Task<> BackWindowUIPresenter::Hide() {
    auto* view = backWindowView.get();
    return view ? view->Hide() : Platform::Async::CompletedTask();
}

// Leaves the flag as the caller set it and closes the window just as no does.
Platform::Async::Task<> BackWindowUIPresenter::OnBack(bool&) {
    auto* view = backWindowView.get();
    return view ? view->HideAndDestroy() : Platform::Async::CompletedTask();
}

void BackWindowUIPresenter::TitleBack() { App::Reboot(); }

}  // namespace Orvik::Home
