#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Realtime {

class NetworkObject;

// The order in which placed network objects are registered, the same on every peer: by scene name,
// then by hierarchy path (each level's sibling index, then its name).
class SceneObjectOrder {
public:
    static void Sort(std::vector<NetworkObject*>& objects);
    // "Scene:0/Root.2/Lock" style: scene name, then index and name of each level from the root.
    static std::string Path(const NetworkObject& object);
    // A 64-bit FNV-1a digest of Path, which peers compare to catch objects that differ.
    static std::uint64_t PathHash(const NetworkObject& object);
};

}  // namespace Platform::Realtime
