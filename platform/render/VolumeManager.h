#pragma once
#include <vector>

namespace Platform::Render {

class Volume;
class VolumeStack;

// The enabled volumes and the current blended stack (updated at each camera's position before that
// camera renders).
class VolumeManager {
public:
    static VolumeStack& stack();
    // Enabled volumes in the order they blend: priority, then enabling order.
    static std::vector<Volume*> Volumes();
    static void Register(Volume& volume);
    static void Unregister(Volume& volume);
};

}  // namespace Platform::Render
