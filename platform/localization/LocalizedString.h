#pragma once
#include <string>

#include "platform/localization/StringFormatter.h"

namespace Platform::Localization {

// A reference to one entry of a string table, as a settings asset or a widget holds it, with the
// argument list its text is filled from. Resolved in the selected locale at each lookup.
class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::string tableReference, std::string tableEntryReference)
        : tableReference_(std::move(tableReference)), tableEntryReference_(std::move(tableEntryReference)) {}

    const std::string& TableReference() const { return tableReference_; }
    const std::string& TableEntryReference() const { return tableEntryReference_; }
    void SetReference(std::string tableReference, std::string tableEntryReference);
    bool IsEmpty() const { return tableReference_.empty() || tableEntryReference_.empty(); }

    FormatArguments& Arguments() { return arguments_; }
    const FormatArguments& Arguments() const { return arguments_; }

    // The entry's text filled from Arguments(); throws as LocalizedStringDatabase does, and
    // LocalizationException for an empty reference.
    std::string GetLocalizedString() const;

private:
    std::string tableReference_;
    std::string tableEntryReference_;
    FormatArguments arguments_;
};

}  // namespace Platform::Localization
