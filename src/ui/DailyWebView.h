#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/IInjectable.h"
#include "platform/ui/Toggle.h"
#include "src/data/DateTime.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"
#include "src/ui/WebView.h"
#include "src/ui/WebViewArg.h"
#include "src/ui/WidgetRepositories.h"

namespace Orvik::UI::Webview {

// The lobby's information page, shown at most once per daily period after the player has asked
// not to be reminded: a time stored under `preferenceKey` keeps it away until the next daily reset
// of the title data "ResetTime". The time is stored as ISO 8601 text with its UTC offset, and a
// value that cannot be read counts as none. When the rule cannot be worked out (no readable
// "ResetTime"), the failure is logged and the dialog closes, so the lobby waiting for it goes on.
class DailyWebView : public WebView, public IBack, public Platform::DI::IInjectable {
public:
    // Authored.
    Platform::Core::Ref<FadeBehaviour> fader;
    std::string preferenceKey;
    Platform::Core::Ref<Platform::UI::Toggle> stopRemindToggle;

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        WebView::RemapReferences(map);
        fader = map.Map(fader.get());
        stopRemindToggle = map.Map(stopRemindToggle.get());
    }

    // The argument bound for this dialog and the title data reader of the container.
    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(WebViewArg arg, std::shared_ptr<ITitleDataReader> titleDataRepository);

    Platform::Async::Task<> Show();
    Platform::Async::Task<> HideAndDestroy();
    Platform::Async::Task<> StartInternal();
    // True when the first daily reset after the stored time is not later than now.
    Platform::Async::Task<bool> CanShow();
    // The stored time, or the earliest representable time when none (or nothing readable) is stored.
    DateTime RestoreStoredTime() const;
    void ClearStoredPreference() const;
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    static constexpr const char* ResetTimeKey = "ResetTime";

protected:
    void Start() override;
    void OnDestroy() override;

private:
    WebViewArg arg;
    std::shared_ptr<ITitleDataReader> titleDataRepository;
    Platform::Async::TaskCompletionSource<> onInjected;
};

}  // namespace Orvik::UI::Webview
