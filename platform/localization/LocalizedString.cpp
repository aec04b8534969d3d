/*
 * Resolves a stored table and entry reference through the shared string database, passing along
 * the arguments kept with it. Nothing is cached here, so each call reflects the current locale and
 * arguments.
 */
#include "platform/localization/LocalizedString.h"

#include "platform/localization/LocalizationException.h"
#include "platform/localization/LocalizationSettings.h"

namespace Platform::Localization {

void LocalizedString::SetReference(std::string tableReference, std::string tableEntryReference) {
    tableReference_ = std::move(tableReference);
    tableEntryReference_ = std::move(tableEntryReference);
}

std::string LocalizedString::GetLocalizedString() const {
    // One missing half is enough to reject the reference; the message quotes both to show which.
    if (IsEmpty())
        throw LocalizationException("empty localised string reference (table '" + tableReference_ + "', entry '" +
                                    tableEntryReference_ + "')");
    return LocalizationSettings::StringDatabase().GetLocalizedString(tableReference_, tableEntryReference_,
                                                                     arguments_);
}

}  // namespace Platform::Localization
