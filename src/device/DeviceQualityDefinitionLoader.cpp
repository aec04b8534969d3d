#include "src/device/DeviceQualityDefinitionLoader.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "platform/resources/Resources.h"

namespace Orvik {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

std::string Normalised(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

bool IsBlank(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); });
}

// Levels are exact single digits: " 1" or "01" is no level.
template <class E>
E Level(const std::string& field, char highest, const std::string& where, const char* what) {
    if (field.size() != 1 || field[0] < '0' || field[0] > highest)
        throw std::out_of_range(where + ": " + what + " level \"" + field + "\" is not 0 to " + highest);
    return static_cast<E>(field[0] - '0');
}

}  // namespace

DeviceQualityTable DeviceQualityDefinitionLoader::Load(const std::string& resourcePath) {
    auto text = Platform::Resources::Resources::LoadText(resourcePath);
    if (!text) throw std::runtime_error("Device quality table \"" + resourcePath + "\" is missing");
    return Parse(*text, resourcePath);
}

DeviceQualityTable DeviceQualityDefinitionLoader::Parse(const std::string& text, const std::string& resourcePath) {
    DeviceQualityTable table;
    const auto lines = Split(Normalised(text), '\n');
    for (size_t i = 1; i < lines.size(); ++i) {  // line 1 is the header
        const std::string& line = lines[i];
        // A table saved with a final line break must load, so blank lines carry no device.
        if (IsBlank(line)) continue;
        const std::string where = "Device quality table \"" + resourcePath + "\" line " + std::to_string(i + 1);
        const auto fields = Split(line, ',');
        if (fields.size() < 4) throw std::runtime_error(where + ": expected name and three levels");
        DeviceQualityInfo info{fields[0], Level<ResolutionLevel>(fields[1], '4', where, "resolution"),
                               Level<FrameRateLevel>(fields[2], '4', where, "frame-rate"),
                               Level<LodBiasLevel>(fields[3], '2', where, "LOD bias")};
        if (!table.emplace(info.Name, info).second)
            throw std::invalid_argument(where + ": device \"" + info.Name + "\" is listed twice");
    }
    return table;
}

}  // namespace Orvik
