#pragma once
#include <string>
#include <string_view>

#include "platform/localization/LocalizedString.h"

namespace Orvik {

// Lookups of localised entries that show a marker instead of failing when a reference is broken,
// so a missing text never stops a screen.
class LocalizedObjectExtensions {
public:
    static constexpr std::string_view ErrorText = "【ERROR】";

    // The entry's text in the selected locale; "【ERROR】" when the localisation system rejects the
    // reference (missing table or entry, unfillable placeholders). Other failures propagate.
    static std::string GetSafeLocalizedString(const Platform::Localization::LocalizedString& reference);
};

}  // namespace Orvik
