#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>

#include "src/addressable/AssetDownloadType.h"

namespace Orvik {

// A summary of the running downloads; an immutable value. Taken apart in member order:
// auto [type, count, bytes, total, percent] = progression;
class AssetDownloadingProgression {
public:
    AssetDownloadingProgression(AssetDownloadType downloadType, std::int32_t taskCount, std::int64_t bytes,
                                std::int64_t totalBytes, float percent)
        : downloadType_(downloadType), taskCount_(taskCount), bytes_(bytes), totalBytes_(totalBytes), percent_(percent) {}

    AssetDownloadType DownloadType() const { return downloadType_; }
    std::int32_t TaskCount() const { return taskCount_; }
    std::int64_t Bytes() const { return bytes_; }
    std::int64_t TotalBytes() const { return totalBytes_; }
    float Percent() const { return percent_; }

    bool operator==(const AssetDownloadingProgression& other) const = default;
    // "AssetDownloadingProgression { DownloadType = Full, TaskCount = 1, Bytes = 5, TotalBytes = 10, Percent = 50 }"
    std::string ToString() const;

    template <std::size_t I>
    auto get() const {
        if constexpr (I == 0) return downloadType_;
        else if constexpr (I == 1) return taskCount_;
        else if constexpr (I == 2) return bytes_;
        else if constexpr (I == 3) return totalBytes_;
        else return percent_;
    }

private:
    AssetDownloadType downloadType_;
    std::int32_t taskCount_;
    std::int64_t bytes_;
    std::int64_t totalBytes_;
    float percent_;
};

}  // namespace Orvik

template <>
struct std::tuple_size<Orvik::AssetDownloadingProgression> : std::integral_constant<std::size_t, 5> {};
template <std::size_t I>
struct std::tuple_element<I, Orvik::AssetDownloadingProgression> {
    using type = decltype(std::declval<Orvik::AssetDownloadingProgression>().get<I>());
};
