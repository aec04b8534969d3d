#pragma once
#include <string>

namespace Platform::Physics {

// One painted layer of a terrain; stages name their layers after the ground they show.
struct TerrainLayer {
    std::string name;
};

}  // namespace Platform::Physics
