#pragma once
#include <optional>
#include <string>
#include <vector>

#include "src/data/JsonFwd.h"

namespace Orvik {

// Title data "SupportedVersions": the application versions allowed to play.
struct SupportedVersionsInfo {
    std::optional<std::vector<std::string>> SupportedVersions;
    bool VersionCheckIgnored = false;
};

void ReadJson(const Json::Reader& in, SupportedVersionsInfo& value);
void WriteJson(const Json::Writer& out, const SupportedVersionsInfo& value);

}  // namespace Orvik
