#include "src/masterdata/LocalizedSprite.h"

#include "src/data/Json.h"

namespace Orvik::MasterData {

void ReadJson(const Json::Reader& in, LocalizedSprite& value) {
    std::string table;
    std::string entry;
    if (!in.IsNull()) {
        in.RequireObject();
        if (auto member = in.Member("table")) ReadJson(*member, table);
        if (auto member = in.Member("entry")) ReadJson(*member, entry);
    }
    value = LocalizedSprite(std::move(table), std::move(entry));
}

}  // namespace Orvik::MasterData
