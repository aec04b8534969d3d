#include "src/addressable/AssetDownloadingProgression.h"

#include <charconv>

namespace Orvik {

std::string AssetDownloadingProgression::ToString() const {
    // The shortest text that reads back as the same float ("50", "33.333332").
    char percent[32];
    auto end = std::to_chars(percent, percent + sizeof percent, percent_).ptr;
    return "AssetDownloadingProgression { DownloadType = " + std::string(Orvik::ToString(downloadType_)) +
           ", TaskCount = " + std::to_string(taskCount_) + ", Bytes = " + std::to_string(bytes_) +
           ", TotalBytes = " + std::to_string(totalBytes_) + ", Percent = " + std::string(percent, end) + " }";
}

}  // namespace Orvik
