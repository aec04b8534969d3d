#pragma once

namespace Platform::Effects {

// Two-dimensional gradient noise, smooth in both coordinates, repeating every 256 units.
class PerlinNoise {
public:
    // In [0, 1]; 0.5 on every integer lattice point.
    static float Sample(float x, float y);
};

}  // namespace Platform::Effects
