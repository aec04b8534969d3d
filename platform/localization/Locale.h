#pragma once
#include <string>
#include <vector>

namespace Platform::Localization {

struct Locale {
    std::string Identifier;  // the locale code, "ja", "en"
    std::string LocaleName;  // shown to players; the code when the settings give none

    bool operator==(const Locale&) const = default;
};

// The locales the client ships, in the order the settings list them.
class LocalesProvider {
public:
    LocalesProvider() = default;
    explicit LocalesProvider(std::vector<Locale> locales) : locales_(std::move(locales)) {}

    const std::vector<Locale>& Locales() const { return locales_; }
    // Null when no locale has that code.
    const Locale* GetLocale(const std::string& identifier) const {
        for (const auto& locale : locales_)
            if (locale.Identifier == identifier) return &locale;
        return nullptr;
    }

private:
    std::vector<Locale> locales_;
};

}  // namespace Platform::Localization
