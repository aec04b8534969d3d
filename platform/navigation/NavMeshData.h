#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/navigation/NavMeshBuildSettings.h"

namespace Platform::Navigation {

// A baked mesh for one agent type: the settings it was baked with, the hash of what it was baked
// from, and the mesh itself. Immutable once made; engines that load it take their own copy.
class NavMeshData {
public:
    NavMeshData(NavMeshBuildSettings settings, std::uint64_t sourceHash, std::vector<unsigned char> tile);

    const NavMeshBuildSettings& settings() const { return settings_; }
    int agentTypeID() const { return settings_.agentTypeID; }
    std::uint64_t sourceHash() const { return sourceHash_; }
    const std::vector<unsigned char>& tile() const { return tile_; }
    int polygonCount() const;

    // The file form: a header (magic, version, hash, settings, payload size and checksum), then the
    // mesh.
    std::vector<unsigned char> Serialize() const;
    // Null (and the reason in `error`) unless the bytes are a whole, intact file of this version
    // for `expectedHash` whose mesh is structurally sound.
    static std::shared_ptr<NavMeshData> Deserialize(std::span<const unsigned char> bytes, std::uint64_t expectedHash,
                                                    std::string* error = nullptr);

    // Checks that a mesh's counts, offsets and indices stay inside its bytes (never trusts a file).
    static bool ValidTile(std::span<const unsigned char> tile, std::string* error = nullptr);

    static constexpr std::size_t kMaxTileBytes = 64u << 20;

private:
    NavMeshBuildSettings settings_;
    std::uint64_t sourceHash_;
    std::vector<unsigned char> tile_;
};

}  // namespace Platform::Navigation
