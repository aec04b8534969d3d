#pragma once
#include <string>
#include <string_view>

#include <memory>

#include "platform/localization/LocalizationException.h"
#include "platform/localization/LocalizedString.h"
#include "platform/sprites/LocalizedAsset.h"

namespace Orvik {

// Lookups of localised entries that show a marker instead of failing when a reference is broken,
// so a missing text never stops a screen.
class LocalizedObjectExtensions {
public:
    static constexpr std::string_view ErrorText = "【ERROR】";

    // The entry's text in the selected locale; "【ERROR】" when the localisation system rejects the
    // reference (missing table or entry, unfillable placeholders). Other failures propagate.
    static std::string GetSafeLocalizedString(const Platform::Localization::LocalizedString& reference);

    // The entry's asset for the selected locale, loaded at once; null when the localisation system
    // rejects the reference (missing table or entry). A failed load of an asset the table does name
    // propagates.
    template <class T>
    static std::shared_ptr<T> LoadSafe(const Platform::Sprites::LocalizedAsset<T>& reference) {
        try {
            return reference.LoadAsset();
        } catch (const Platform::Localization::LocalizationException&) {
            return nullptr;
        }
    }
};

}  // namespace Orvik
