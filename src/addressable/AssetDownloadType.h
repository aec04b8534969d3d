#pragma once
#include <stdexcept>
#include <string>

namespace Orvik {

enum class AssetDownloadType {
    Individual = 0,  // single keys downloaded on demand
    Full = 1,        // a label download runs, or has left its record
};

inline AssetDownloadType ToAssetDownloadType(int value) {
    if (value < 0 || value > 1) throw std::out_of_range("AssetDownloadType: " + std::to_string(value));
    return static_cast<AssetDownloadType>(value);
}

inline const char* ToString(AssetDownloadType type) { return type == AssetDownloadType::Full ? "Full" : "Individual"; }

}  // namespace Orvik
