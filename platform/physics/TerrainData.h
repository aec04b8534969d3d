#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/TerrainLayer.h"

namespace Platform::Physics {

// A terrain's size and its alpha map: for each cell of a width × height grid over the terrain, one
// weight per layer. Cell (x, y) covers the terrain's x and z from its corner; weights are in 0..1.
class TerrainData {
public:
    // The largest side of an alpha map, and the most layers, this reader accepts.
    static constexpr int kMaxAlphamapResolution = 4096;
    static constexpr int kMaxLayers = 32;

    // Weights of a rectangle of cells, row by row, `layers` values per cell.
    struct Alphamap {
        int width = 0;
        int height = 0;
        int layers = 0;
        std::vector<float> values;
        float At(int y, int x, int layer) const {
            return values[static_cast<std::size_t>((y * width + x) * layers + layer)];
        }
    };

    Platform::Math::Vector3 size{1000, 600, 1000};

    const std::vector<TerrainLayer>& terrainLayers() const { return layers_; }
    // Setting the layers resizes the alpha map; a new map starts fully in the first layer.
    void SetTerrainLayers(std::vector<TerrainLayer> layers);
    int alphamapLayers() const { return static_cast<int>(layers_.size()); }

    int alphamapResolution() const { return resolution_; }
    int alphamapWidth() const { return resolution_; }
    int alphamapHeight() const { return resolution_; }
    // Clamped to 1..kMaxAlphamapResolution; the map starts over fully in the first layer.
    void SetAlphamapResolution(int resolution);

    // The weights of `width` × `height` cells from (x, y); the rectangle is clipped to the map (an
    // empty map where nothing is left).
    Alphamap GetAlphamaps(int x, int y, int width, int height) const;
    // Writes `map` with its corner at (x, y); cells outside the map are dropped, weights are
    // clamped to 0..1 and a map whose layer count differs is refused (false).
    bool SetAlphamaps(int x, int y, const Alphamap& map);

private:
    void Reset();

    std::vector<TerrainLayer> layers_;
    int resolution_ = 16;
    std::vector<float> weights_;  // resolution_² cells × layers
};

}  // namespace Platform::Physics
