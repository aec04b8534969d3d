/*
 * Wraps the reference's own lookup in a single catch, so a LocalizationException ends here as a
 * fresh copy of the marker.
 */
#include "src/strings/LocalizedObjectExtensions.h"

#include "platform/localization/LocalizationException.h"

namespace Orvik {

std::string LocalizedObjectExtensions::GetSafeLocalizedString(
    const Platform::Localization::LocalizedString& reference) {
    try {
        return reference.GetLocalizedString();
    } catch (const Platform::Localization::LocalizationException&) {
        return std::string(ErrorText);
    }
}

}  // namespace Orvik
