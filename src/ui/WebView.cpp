/*
 * Carries a dialog's web page from injection and fade-in to teardown. WhenInjected delays a
 * dialog's work until its dependencies arrive, FadeInAndShow ends in Show, and Show creates the
 * view and registers the page-started handler that OnDestroy removes. The dialog can be destroyed
 * during a wait, so the continuations check a Ref to it before going on.
 */
#include "src/ui/WebView.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/device/UrlOpener.h"
#include "platform/reactive/Disposables.h"
#include "src/ui/DialogParts.h"

namespace Orvik::UI::Webview {

void WebView::RemapReferences(const Platform::Core::CloneMap& map) {
    contentRect = map.Map(contentRect.get());
    closeButton = map.Map(closeButton.get());
}

Platform::Reactive::Observable<Platform::Reactive::Unit> WebView::OnCloseButtonClicked() const {
    return DialogParts::Clicks(closeButton);
}

void WebView::Show(const std::string& url) {
    auto* go = Platform::Core::GameObject::Create("WebView", transform());
    auto* view = go->AddComponent<Platform::WebView::InAppWebView>();
    webView = view;
    view->SetFrame(contentRect.get());
    // The handler holds a Ref instead of a raw pointer, so a page event arriving after the dialog
    // is gone finds null and does nothing.
    Platform::Core::Ref<WebView> self(this);
    pageStartedHandler = view->AddPageStarted([self](Platform::WebView::InAppWebView* v, const std::string& address) {
        if (auto* owner = self.get()) owner->OnPageStarted(v, address);
    });
    view->Load(url, false);
    view->Show(false, 0, 0.4f);
}

void WebView::OnPageStarted(Platform::WebView::InAppWebView* view, const std::string& url) {
    // The mark may stand anywhere in the address; an address without it loads on in the view.
    if (url.find(ExternalLinkMark) == std::string::npos) return;
    view->Stop();
    Platform::Device::UrlOpener::OpenURL(url);
    Platform::Core::Debug::Log("Open link with external browser " + url);
    view->GoBack();
}

void WebView::LateUpdate() {
    auto* rect = GetComponent<Platform::UI::RectTransform>();
    if (!rect) return;
    const auto size = rect->rect().size();
    if (size.x == lastSize.x && size.y == lastSize.y) return;
    // The size is recorded even while there is no view, because Show sets the frame itself when it
    // creates one.
    lastSize = size;
    if (auto* view = webView.get()) view->UpdateFrame();
}

Platform::Async::Task<> WebView::FadeInAndShow(Platform::Core::Ref<WebView> self, Platform::Core::Ref<FadeBehaviour> fader,
                                               std::string url) {
    // The coroutine is static and takes its arguments by value, so its frame owns them and does
    // not rely on the dialog outliving the fade.
    auto fade = DialogParts::Fade(fader, true);
    co_await fade;
    if (auto* view = self.get()) view->Show(url);
}

void WebView::WhenInjected(const Platform::Async::TaskCompletionSource<>& injected, std::function<Platform::Async::Task<>()> run) {
    // The lambda captures nothing on purpose: a coroutine does not keep its closure alive, so
    // captures would dangle once this method returns at the first suspension. Parameters taken by
    // value are stored in the coroutine frame instead.
    auto wait = [](Platform::Async::Task<> arrived, Platform::Core::Ref<WebView> self,
                   std::function<Platform::Async::Task<>()> then) -> Platform::Async::Task<> {
        co_await arrived;
        if (!self) co_return;
        auto ran = then();
        co_await ran;
    };
    wait(injected.GetTask(), Platform::Core::Ref<WebView>(this), std::move(run)).Forget();
}

void WebView::CloseOnCloseButton(std::function<Platform::Async::Task<>()> hideAndDestroy) {
    Platform::Reactive::AddTo(OnCloseButtonClicked().Subscribe([close = std::move(hideAndDestroy)](const Platform::Reactive::Unit&) {
                                  close().Forget();
                              }),
                              this);
}

void WebView::OnDestroy() {
    // The view is null when Show never ran or the child object went first, and then there is no
    // handler to remove.
    if (auto* view = webView.get()) view->RemovePageStarted(pageStartedHandler);
}

}  // namespace Orvik::UI::Webview
