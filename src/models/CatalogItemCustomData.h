#pragma once
#include <map>
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik {

// The JSON held as text in a catalog item's custom data. Maps of texts are keyed by locale code.
struct CatalogItemCustomData {
    std::string IconPath;  // replaces the master record's icon when set
    std::map<std::string, std::string> DisplayName;
    std::map<std::string, std::string> Description;
    std::map<std::string, std::string> Meta;
};

void ReadJson(const Json::Reader& in, CatalogItemCustomData& value);
void WriteJson(const Json::Writer& out, const CatalogItemCustomData& value);

}  // namespace Orvik
