/*
 * Turns a JSON object into a localised reference, with both names read by one helper that other
 * reference kinds can share.
 */
#include "src/strings/LocalizedStringJson.h"

#include "src/data/Json.h"

namespace Platform::Localization {

void ReadTableEntry(const Orvik::Json::Reader& in, std::string& table, std::string& entry) {
    // Cleared first, so null or an absent member leaves empty strings, not the caller's earlier
    // values.
    table.clear();
    entry.clear();
    if (in.IsNull()) return;
    in.RequireObject();
    if (auto member = in.Member("table")) ReadJson(*member, table);
    if (auto member = in.Member("entry")) ReadJson(*member, entry);
}

void ReadJson(const Orvik::Json::Reader& in, LocalizedString& value) {
    std::string table;
    std::string entry;
    ReadTableEntry(in, table, entry);
    value = LocalizedString(std::move(table), std::move(entry));
}

}  // namespace Platform::Localization
