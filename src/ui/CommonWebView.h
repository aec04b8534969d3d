#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/IInjectable.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"
#include "src/ui/WebView.h"
#include "src/ui/WebViewArg.h"

namespace Orvik::UI::Webview {

// A dialog that shows any page and closes on its close button or the back key.
class CommonWebView : public WebView, public IBack, public Platform::DI::IInjectable {
public:
    // Authored.
    Platform::Core::Ref<FadeBehaviour> fader;

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        WebView::RemapReferences(map);
        fader = map.Map(fader.get());
    }

    // The argument bound for this dialog.
    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(WebViewArg arg);

    Platform::Async::Task<> Show();
    Platform::Async::Task<> HideAndDestroy();
    // Clicks the close button.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

protected:
    void Start() override;

private:
    WebViewArg arg;
    Platform::Async::TaskCompletionSource<> onInjected;
};

}  // namespace Orvik::UI::Webview
