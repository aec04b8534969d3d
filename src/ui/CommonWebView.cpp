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
    onInjected.TrySetResult();
}

void CommonWebView::Start() {
    Ref<CommonWebView> self(this);
    auto whenInjected = [](Ref<CommonWebView> dialog) -> Task<> {
        auto injected = dialog->onInjected.GetTask();
        co_await injected;
        if (auto* d = dialog.get()) {
            auto show = d->Show();
            co_await show;
        }
    };
    whenInjected(self).Forget();
    Platform::Reactive::AddTo(OnCloseButtonClicked().Subscribe([self](const Platform::Reactive::Unit&) {
                                  if (auto* d = self.get()) d->HideAndDestroy().Forget();
                              }),
                              this);
}

Task<> CommonWebView::Show() {
    Ref<CommonWebView> self(this);
    auto fade = DialogParts::Fade(fader, true);
    co_await fade;
    if (auto* d = self.get()) d->WebView::Show(d->arg.Url);
}

Task<> CommonWebView::HideAndDestroy() {
    Ref<CommonWebView> self(this);
    auto fade = DialogParts::Fade(fader, false);
    co_await fade;
    if (auto* d = self.get()) Platform::Core::Object::Destroy(d->gameObject());
}

Task<> CommonWebView::OnBack(bool&) {
    DialogParts::RaiseClick(closeButton);
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik::UI::Webview
