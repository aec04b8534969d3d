#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/localization/Locale.h"
#include "platform/localization/AssetTable.h"
#include "platform/localization/LocalizedStringDatabase.h"

namespace Platform::Localization {

// The localisation system's process-wide state: the locales shipped, the selected one and the
// string database. The locales come from the built-in resource "Localization/LocalizationSettings"
// ({"locales": ["ja", {"identifier": "en", "name": "English"}], "defaultLocale": "ja"}); without
// it the only locale is "ja". Loaded on first use. Main thread only.
class LocalizationSettings {
public:
    // Completes once the settings are loaded; loading is synchronous, so it is always complete.
    static Async::Task<> InitializationOperation();

    static const LocalesProvider& AvailableLocales();
    static const Locale& SelectedLocale();
    // Throws LocalizationException for a locale that is not available. Tells the listeners when
    // the selection changes.
    static void SetSelectedLocale(const Locale& locale);
    static void SetSelectedLocale(const std::string& identifier);

    using LocaleChanged = std::function<void(const Locale&)>;
    // Returns an id for RemoveSelectedLocaleChanged.
    static int AddSelectedLocaleChanged(LocaleChanged callback);
    static void RemoveSelectedLocaleChanged(int id);

    static LocalizedStringDatabase& StringDatabase();
    static LocalizedAssetDatabase& AssetDatabase();

    // Forgets settings, selection, tables and listeners; the next use loads again (tests, reboots).
    static void Reset();
};

}  // namespace Platform::Localization
