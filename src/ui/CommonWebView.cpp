/*
 * Shows the injected argument's page after injection and closes by fading out and destroying the
 * object. The back key raises the close button's click, so both ways of closing share one path.
 */
#include "src/ui/CommonWebView.h"

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "src/ui/DialogParts.h"

namespace Orvik::UI::Webview {

using Platform::Async::Task;
using Platform::Core::Ref;

void CommonWebView::Inject(Platform::DI::DiContainer& container) { Inject(*container.Resolve<WebViewArg>()); }

void CommonWebView::Inject(WebViewArg value) {
    arg = std::move(value);
    // Completed last, because whoever waits on it goes on to Show, which reads arg.Url.
    onInjected.TrySetResult();
}

void CommonWebView::Start() {
    Ref<CommonWebView> self(this);
    // The callback holds a Ref instead of this, so running after the dialog's destruction does
    // nothing.
    WhenInjected(onInjected, [self]() -> Task<> {
        if (auto* d = self.get()) return d->Show();
        return Platform::Async::CompletedTask();
    });
    CloseOnCloseButton([self]() -> Task<> {
        if (auto* d = self.get()) return d->HideAndDestroy();
        return Platform::Async::CompletedTask();
    });
}

Task<> CommonWebView::Show() { return FadeInAndShow(Ref<WebView>(this), fader, arg.Url); }

Task<> CommonWebView::HideAndDestroy() { return DialogParts::FadeOutAndDestroy(fader, gameObject()); }

Task<> CommonWebView::OnBack(bool&) {
    DialogParts::RaiseClick(closeButton);
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik::UI::Webview
