#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Rect.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/webview/InAppWebView.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::UI::Webview {

// The base of the web-view dialogs: lays an in-app web view over a rectangle of the dialog and
// sends links marked to open in a new window ("target=_blank") to the system's browser, going
// back to the page it showed.
class WebView : public Platform::Core::Behaviour {
public:
    static constexpr const char* ExternalLinkMark = "target=_blank";

    // Authored.
    Platform::Core::Ref<Platform::UI::RectTransform> contentRect;
    Platform::Core::Ref<Platform::UI::Button> closeButton;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCloseButtonClicked() const;
    // Creates the web view on a child object, over `contentRect`, and loads the page.
    void Show(const std::string& url);
    Platform::WebView::InAppWebView* CurrentWebView() const { return webView.get(); }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

    // What both dialogs do: fade in and then open the page, fade out and then go, and run
    // `onInjected` once the dependencies arrived (before or after the start alike).
    static Platform::Async::Task<> FadeInAndShow(Platform::Core::Ref<WebView> self, Platform::Core::Ref<FadeBehaviour> fader, std::string url);
    void WhenInjected(const Platform::Async::TaskCompletionSource<>& injected, std::function<Platform::Async::Task<>()> run);
    void CloseOnCloseButton(std::function<Platform::Async::Task<>()> hideAndDestroy);

private:
    void OnPageStarted(Platform::WebView::InAppWebView* view, const std::string& url);

    Platform::Core::Ref<Platform::WebView::InAppWebView> webView;
    int pageStartedHandler = 0;
    Platform::Math::Vector2 lastSize;
};

}  // namespace Orvik::UI::Webview
