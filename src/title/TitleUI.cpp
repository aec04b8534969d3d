/*
 * Runs the title sequence: the attention notice, then the title view, with the music stopped
 * before the first and started with the second. Each step instantiates a screen from its template,
 * shows the view and makes it the current one, which is also where the back key goes. Clicks on
 * the title view are passed on through subjects owned by TitleUI, so listeners can subscribe
 * before that view exists. Objects can be destroyed during a wait, so the code checks its
 * references again after one.
 */
#include "src/title/TitleUI.h"

#include <stdexcept>

#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/title/AppTrackingTransparencyDialog.h"
#include "src/title/ITitleView.h"
#include "src/title/TitleAttentionView.h"
#include "src/title/TitleView.h"

namespace Orvik::Title {

using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Reactive::Unit;

namespace {

// Instantiates a screen and finds its view below the root. The search includes inactive objects.
// `what` only serves the error texts, and the result is never null.
template <class T>
T* MakeScreen(const TitleUI::Template& screenTemplate, const char* what) {
    if (!screenTemplate) throw std::logic_error(std::string("The title screen has no template for ") + what);
    auto* screen = Platform::Core::Instantiate(screenTemplate.get());
    auto* view = screen->GetComponentInChildren<T>(true);
    if (!view) throw std::logic_error(std::string("The template of ") + what + " holds no view");
    return view;
}

}  // namespace

Task<> TitleUI::Show() {
    Sequence(Ref<TitleUI>(this)).Forget();
    return Platform::Async::CompletedTask();
}

// Static, with a watched reference in place of `this`, because nobody awaits it and the component
// may be gone before it ends.
Task<> TitleUI::Sequence(Ref<TitleUI> self) {
    co_await self->TransitToAttention();
    if (!self) co_return;
    co_await self->TransitToTitle();
}

Task<> TitleUI::TransitToAttention() {
    if (bgm.stop) bgm.stop();
    auto* attention = MakeScreen<TitleAttentionView>(attentionUITemplate, "the attention view");
    // There is a previous view only if the sequence has run before; its removal isn't waited for.
    if (auto* previous = CurrentView()) previous->HideAndDestroy().Forget();
    SetCurrentView(attention);
    return attention->Show();
}

// The attention view stays current until the title has faded in fully, so until then the back key
// still goes to it. Its screen is drawn above the title's (sorting order 20 against 10) and is
// hidden only after the wait.
Task<> TitleUI::TransitToTitle() {
    Ref<TitleUI> self(this);
    Ref<TitleView> title(MakeScreen<TitleView>(titleUITemplate, "the title view"));
    if (bgm.play) bgm.play();
    co_await title->Show();
    if (!self || !title) co_return;
    if (auto* previous = CurrentView()) previous->HideAndDestroy().Forget();
    SetCurrentView(title.get());
    // Only now: a tap while the title fades in reaches nobody.
    auto* view = title.get();
    // The lambdas capture the subject and not `this`, and each subscription is tied to the view,
    // ending with it.
    Platform::Reactive::AddTo(view->OnStartButtonClicked().Subscribe([subject = onStartButtonClicked](const Unit& u) { subject.OnNext(u); }), view);
    Platform::Reactive::AddTo(view->OnTwitterButtonClicked().Subscribe([subject = onTwitterButtonClicked](const Unit& u) { subject.OnNext(u); }), view);
    Platform::Reactive::AddTo(
        view->OnAccountLinkButtonClicked().Subscribe([subject = onAccountLinkButtonClicked](const Unit& u) { subject.OnNext(u); }), view);
    Platform::Reactive::AddTo(
        view->OnTitleMenuButtonClicked().Subscribe([subject = onTitleMenuButtonClicked](const Unit& u) { subject.OnNext(u); }), view);
}

Task<> TitleUI::ShowAppTrackingTransparency() {
    if (!appTrackingTransparencyDialogTemplate) throw std::logic_error("The title screen has no tracking dialog template");
    auto* go = Platform::Core::Instantiate(appTrackingTransparencyDialogTemplate.get());
    // Watched across the wait below, since the dialog's object may already be gone when it
    // resumes.
    Ref<GameObject> object(go);
    auto* dialog = go->GetComponentInChildren<AppTrackingTransparencyDialog>(true);
    if (!dialog) throw std::logic_error("The tracking dialog template holds no dialog");
    dialog->Show().Forget();
    auto closed = dialog->OnClose().FirstAsTask();
    co_await closed;
    if (auto* g = object.get()) Platform::Core::Object::Destroy(g);
}

Task<> TitleUI::OnBack(bool& withSceneTransition) {
    withSceneTransition = false;
    if (auto* view = CurrentView()) view->OnBack().Forget();
    return Platform::Async::CompletedTask();
}

// The reference is kept as a Component because that is what can be watched; the cast brings back
// the view interface. Null if no view was set or the view has been destroyed.
ITitleView* TitleUI::CurrentView() const { return dynamic_cast<ITitleView*>(currentView_.get()); }

void TitleUI::SetCurrentView(ITitleView* view) { currentView_ = Ref<Platform::Core::Component>(dynamic_cast<Platform::Core::Component*>(view)); }

}  // namespace Orvik::Title
