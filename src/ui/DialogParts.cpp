/*
 * Static helpers that let dialogs work with partly filled references: a missing button, label or
 * fader is skipped or replaced by a neutral result, so callers need no checks of their own.
 * FadeOutAndDestroy builds on Fade and therefore destroys without a fade when there is no fader.
 */
#include "src/ui/DialogParts.h"

#include "src/ui/FadeBehaviour.h"
#include "src/ui/UIRoot.h"

namespace Orvik::UI {

using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

Observable<Unit> DialogParts::Clicks(const Platform::Core::Ref<Platform::UI::Button>& button) {
    auto* b = button.get();
    return b ? b->OnClickAsObservable() : Observable<Unit>::Never();
}

void DialogParts::RaiseClick(const Platform::Core::Ref<Platform::UI::Button>& button) {
    if (auto* b = button.get()) b->onClick.Invoke();
}

void DialogParts::SetTexts(const Platform::Core::Ref<Platform::UI::Text>& titleText, const std::string& title,
                           const Platform::Core::Ref<Platform::UI::Text>& messageText, const std::string& message) {
    if (auto* t = titleText.get()) t->SetText(title);
    if (auto* m = messageText.get()) m->SetText(message);
}

Platform::Async::Task<> DialogParts::Fade(const Platform::Core::Ref<FadeBehaviour>& fader, bool in) {
    auto* f = fader.get();
    if (!f) return Platform::Async::CompletedTask();
    return in ? f->FadeIn() : f->FadeOut();
}

// The references are taken by value because the coroutine outlives the call, and with it possibly
// the dialog that owned them.
Platform::Async::Task<> DialogParts::FadeOutAndDestroy(Platform::Core::Ref<FadeBehaviour> fader,
                                                        Platform::Core::Ref<Platform::Core::GameObject> go) {
    auto fade = Fade(fader, false);
    co_await fade;
    if (auto* g = go.get()) Platform::Core::Object::Destroy(g);
}

// Yields null just for a null component; without a root above, the caller gets the component's own
// object.
Platform::Core::GameObject* DialogParts::ScreenRootObject(const Platform::Core::Component* inside) {
    if (!inside) return nullptr;
    auto* root = inside->gameObject()->GetComponentInParent<UIRoot>(true);
    return root ? root->gameObject() : inside->gameObject();
}

}  // namespace Orvik::UI
