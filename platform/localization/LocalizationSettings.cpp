/*
 * Holds the list of locales, the current selection, its listeners and the two table databases in
 * one state object reached through S(). The locale accessors call EnsureLoaded first, which reads
 * the settings resource once and picks the initial locale. The databases come back to
 * SelectedLocale for each lookup that names no locale, so a change of selection takes effect
 * without touching their cached tables.
 */
#include "platform/localization/LocalizationSettings.h"

#include <map>
#include <optional>

#include "platform/core/Debug.h"
#include "platform/core/EngineLocal.h"
#include "platform/localization/LocalizationException.h"
#include "platform/resources/ResourcesJson.h"

namespace Platform::Localization {
namespace {

constexpr const char* SettingsResource = "Localization/LocalizationSettings";
constexpr const char* FallbackLocale = "ja";

struct State {
    // Doubles as the loaded flag: empty until EnsureLoaded has run, and emptied again by Reset.
    std::optional<LocalesProvider> locales;
    // A copy rather than a pointer into the list, so it stays valid when the list is dropped.
    Locale selected;
    LocalizedStringDatabase database;
    LocalizedAssetDatabase assets;
    std::map<int, LocalizationSettings::LocaleChanged> listeners;
    int nextListenerId = 1;
};

State& S() {
    static Platform::Core::EngineLocal<State> statePerEngine;
    auto& state = statePerEngine.Get();
    return state;
}

// Accepts a bare code or an object: "en" gives {en, en}, while an object with the name "English"
// gives {en, English}. Without a non-empty identifier there is no locale.
std::optional<Locale> ParseLocale(const nlohmann::json& item) {
    Locale locale;
    if (item.is_string()) {
        locale.Identifier = item.get<std::string>();
    } else if (item.is_object() && item.contains("identifier") && item["identifier"].is_string()) {
        locale.Identifier = item["identifier"].get<std::string>();
        if (auto name = item.find("name"); name != item.end() && name->is_string()) locale.LocaleName = *name;
    }
    if (locale.Identifier.empty()) return std::nullopt;
    if (locale.LocaleName.empty()) locale.LocaleName = locale.Identifier;
    return locale;
}

void EnsureLoaded() {
    auto& s = S();
    if (s.locales) return;
    std::vector<Locale> locales;
    std::string preferred = FallbackLocale;
    auto json = Resources::LoadJson(SettingsResource);
    if (json.is_object()) {
        if (auto list = json.find("locales"); list != json.end() && list->is_array()) {
            for (const auto& item : *list) {
                if (auto locale = ParseLocale(item)) locales.push_back(*locale);
                else Core::Debug::LogWarning(std::string("[Localization] Ignored a malformed locale in ") + SettingsResource);
            }
        }
        if (auto d = json.find("defaultLocale"); d != json.end() && d->is_string()) preferred = *d;
    } else if (!json.is_null()) {
        Core::Debug::LogWarning(std::string("[Localization] ") + SettingsResource + " is not an object; using defaults");
    }
    // Guarantees at least one locale, which the front() call below relies on.
    if (locales.empty()) locales.push_back(Locale{FallbackLocale, FallbackLocale});
    s.locales.emplace(std::move(locales));
    // Tries the configured default, then the fallback, then the first listed. With locales en and
    // fr and a default of "de", neither "de" nor "ja" is found, so en is selected.
    const Locale* initial = s.locales->GetLocale(preferred);
    if (!initial) initial = s.locales->GetLocale(FallbackLocale);
    s.selected = initial ? *initial : s.locales->Locales().front();
}

}  // namespace

Async::Task<> LocalizationSettings::InitializationOperation() {
    EnsureLoaded();
    return Async::CompletedTask();
}

const LocalesProvider& LocalizationSettings::AvailableLocales() {
    EnsureLoaded();
    return *S().locales;
}

const Locale& LocalizationSettings::SelectedLocale() {
    EnsureLoaded();
    return S().selected;
}

void LocalizationSettings::SetSelectedLocale(const std::string& identifier) {
    const Locale* locale = AvailableLocales().GetLocale(identifier);
    if (!locale) throw LocalizationException("locale '" + identifier + "' is not available");
    SetSelectedLocale(*locale);
}

void LocalizationSettings::SetSelectedLocale(const Locale& locale) {
    // Matches by identifier alone and stores the listed entry, so a caller's differing LocaleName
    // is ignored.
    const Locale* known = AvailableLocales().GetLocale(locale.Identifier);
    if (!known) throw LocalizationException("locale '" + locale.Identifier + "' is not available");
    auto& s = S();
    if (s.selected == *known) return;
    // Assigned before the callbacks run, so a listener that queries SelectedLocale already sees
    // the new one.
    s.selected = *known;
    // A listener may add or remove listeners; call a copy.
    auto listeners = s.listeners;
    for (auto& [id, callback] : listeners) callback(s.selected);
}

int LocalizationSettings::AddSelectedLocaleChanged(LocaleChanged callback) {
    auto& s = S();
    int id = s.nextListenerId++;
    s.listeners.emplace(id, std::move(callback));
    return id;
}

void LocalizationSettings::RemoveSelectedLocaleChanged(int id) { S().listeners.erase(id); }

LocalizedStringDatabase& LocalizationSettings::StringDatabase() { return S().database; }

LocalizedAssetDatabase& LocalizationSettings::AssetDatabase() { return S().assets; }

// The listener id counter is left running, so an id handed out before the reset cannot remove a
// listener added after it.
void LocalizationSettings::Reset() {
    auto& s = S();
    s.locales.reset();
    s.selected = Locale{};
    s.database.Clear();
    s.assets.Clear();
    s.listeners.clear();
}

}  // namespace Platform::Localization
