#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Platform::Navigation {

class NavMeshData;

// Baked meshes on disk, one file per bake named by the bake's source hash.
class NavMeshCache {
public:
    // The "navmesh" folder under the user's data folder when `folder` is empty.
    explicit NavMeshCache(std::string folder = {});

    const std::string& folder() const { return folder_; }
    std::string PathFor(std::uint64_t sourceHash) const;
    bool Has(std::uint64_t sourceHash) const;

    // Null, with the reason, when there is no file or it is not a sound bake of exactly that input.
    std::shared_ptr<NavMeshData> Load(std::uint64_t sourceHash, std::string* error = nullptr) const;
    // Writes through a temporary file, so a reader never sees half a file.
    bool Store(const NavMeshData& data, std::string* error = nullptr) const;

private:
    std::string folder_;
};

}  // namespace Platform::Navigation
