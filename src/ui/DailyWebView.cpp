/*
 * Shows a web page unless a stored time still counts for the daily reset. After injection,
 * StartInternal asks CanShow and either fades the dialog in or destroys it. If the stop-remind
 * toggle is on at destruction, OnDestroy stores the current time in PlayerPrefs, and a later
 * dialog with the same key reads it through RestoreStoredTime. An empty key disables the storage.
 */
#include "src/ui/DailyWebView.h"

#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/TimeZone.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/ArgumentValue.h"
#include "platform/reactive/Disposables.h"
#include "src/data/DailyResetValidator.h"
#include "src/data/Json.h"
#include "src/data/ResetTime.h"
#include "src/ui/DialogParts.h"

namespace Orvik::UI::Webview {

using Platform::Async::Task;
using Platform::Core::Ref;

void DailyWebView::Inject(Platform::DI::DiContainer& container) {
    Inject(*container.Resolve<WebViewArg>(), container.Resolve<ITitleDataReader>());
}

void DailyWebView::Inject(WebViewArg value, std::shared_ptr<ITitleDataReader> repository) {
    arg = std::move(value);
    titleDataRepository = std::move(repository);
    // Must follow both assignments, since StartInternal waits for it and uses the repository and
    // the argument.
    onInjected.TrySetResult();
}

void DailyWebView::Start() {
    Ref<DailyWebView> self(this);
    WhenInjected(onInjected, [self]() -> Task<> {
        if (auto* d = self.get()) return d->StartInternal();
        return Platform::Async::CompletedTask();
    });
    CloseOnCloseButton([self]() -> Task<> {
        if (auto* d = self.get()) return d->HideAndDestroy();
        return Platform::Async::CompletedTask();
    });
}

Task<> DailyWebView::StartInternal() {
    Ref<DailyWebView> self(this);
    bool canShow = false;
    try {
        auto check = CanShow();
        canShow = co_await check;
    } catch (const std::exception& e) {
        // Without the rule the page cannot be judged; closing lets whoever waits for it go on.
        Platform::Core::Debug::LogError(std::string("[DailyWebView] The daily rule could not be read: ") + e.what());
        if (auto* d = self.get()) Platform::Core::Object::Destroy(d->gameObject());
        co_return;
    }
    // The dialog may have been destroyed during the check, so from here on it is reached through
    // self only.
    auto* dialog = self.get();
    if (!dialog) co_return;
    if (!canShow) {
        Platform::Core::Object::Destroy(dialog->gameObject());
        co_return;
    }
    auto show = dialog->Show();
    co_await show;
}

Task<bool> DailyWebView::CanShow() {
    // Surfaces at the await in StartInternal, which logs it and destroys the dialog.
    if (!titleDataRepository) throw std::logic_error("DailyWebView was not injected");
    Ref<DailyWebView> self(this);
    // A local share keeps the reader alive during the await, whatever happens to the dialog.
    auto repository = titleDataRepository;
    auto read = repository->Get(ResetTimeKey);
    const auto text = co_await read;
    if (!text) throw std::runtime_error("The title data has no \"ResetTime\"");
    const auto resetTime = Json::Parse<SharedModels::ResetTime>(*text);
    const SharedModels::DailyResetValidator validator(UtcNow(), resetTime.UtcHour());
    // Needed before RestoreStoredTime, which reads preferenceKey from this object.
    if (!self) co_return false;
    // Inverted: a stored time that the validator accepts keeps the page closed.
    co_return !validator.Validate(RestoreStoredTime());
}

// No key, no entry and unreadable text all give DateTimeMin, which stands for no stored time.
DateTime DailyWebView::RestoreStoredTime() const {
    if (preferenceKey.empty() || !Platform::Core::PlayerPrefs::HasKey(preferenceKey)) return DateTimeMin;
    // Written as ISO 8601 with the offset; anything else (an older culture-dependent form) is none.
    return TryParseIsoDateTime(Platform::Core::PlayerPrefs::GetString(preferenceKey)).value_or(DateTimeMin);
}

void DailyWebView::ClearStoredPreference() const {
    if (preferenceKey.empty()) return;
    Platform::Core::PlayerPrefs::DeleteKey(preferenceKey);
    Platform::Core::PlayerPrefs::Save();
}

Task<> DailyWebView::Show() { return FadeInAndShow(Ref<WebView>(this), fader, arg.Url); }

Task<> DailyWebView::HideAndDestroy() { return DialogParts::FadeOutAndDestroy(fader, gameObject()); }

Task<> DailyWebView::OnBack(bool&) {
    DialogParts::RaiseClick(closeButton);
    return Platform::Async::CompletedTask();
}

void DailyWebView::OnDestroy() {
    WebView::OnDestroy();
    auto* toggle = stopRemindToggle.get();
    // However the dialog is closed, the time is written only here, and only with the toggle on and
    // a key set.
    if (!toggle || !toggle->isOn() || preferenceKey.empty()) return;
    const auto now = UtcNow();
    // Pairs the UTC time with the local offset, so that the "o" format writes the ISO 8601 text
    // with offset that RestoreStoredTime parses.
    const Platform::Localization::DateTimeArgument local{now, Platform::Core::TimeZone::LocalOffset(now)};
    Platform::Core::PlayerPrefs::SetString(preferenceKey, Platform::Localization::ArgumentValue(local).Format("o", ""));
    Platform::Core::PlayerPrefs::Save();
}

}  // namespace Orvik::UI::Webview
