#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/assets/ContentCatalog.h"

namespace Platform::Assets {

// Downloaded bundles on the device: "<directory>/<name>/<hash>", written whole or not at all.
// An optional capacity stands for the device's free space.
class BundleCache {
public:
    // The bytes could not be stored (no room, or the file system refused).
    class WriteError : public std::runtime_error {
    public:
        WriteError() : std::runtime_error("Unable to write data") {}
    };
    // The bytes are not what the catalog says the bundle is.
    class ContentMismatch : public std::runtime_error {
    public:
        explicit ContentMismatch(const std::string& what) : std::runtime_error(what) {}
    };

    BundleCache(std::string directory, std::optional<std::int64_t> capacity);

    bool Contains(const CatalogBundle& bundle) const;
    std::optional<std::string> Read(const CatalogBundle& bundle) const;
    bool HasRoomFor(std::int64_t bytes) const;
    std::int64_t UsedBytes() const;
    // Checks size and hash, then stores atomically and removes older versions of the bundle.
    void Store(const CatalogBundle& bundle, std::string_view bytes);
    // Deletes every stored version of the bundle; false when nothing was stored.
    bool Remove(const CatalogBundle& bundle);

private:
    std::string PathOf(const CatalogBundle& bundle) const;

    std::string directory_;
    std::optional<std::int64_t> capacity_;
};

}  // namespace Platform::Assets
