#include "src/strings/LocalizedStringJson.h"

#include "src/data/Json.h"

namespace Platform::Localization {

void ReadJson(const Orvik::Json::Reader& in, LocalizedString& value) {
    std::string table;
    std::string entry;
    if (!in.IsNull()) {
        in.RequireObject();
        if (auto member = in.Member("table")) ReadJson(*member, table);
        if (auto member = in.Member("entry")) ReadJson(*member, entry);
    }
    value = LocalizedString(std::move(table), std::move(entry));
}

}  // namespace Platform::Localization
