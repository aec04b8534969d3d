/*
 * Keeps the layer weights in one flat array, row by row with a cell's layers side by side, and
 * copies rectangles out of and into it. Changing the layers or the resolution goes through Reset,
 * which discards painted weights, so both belong before SetAlphamaps.
 */
#include "platform/physics/TerrainData.h"

#include <algorithm>
#include <cmath>

namespace Platform::Physics {

void TerrainData::SetTerrainLayers(std::vector<TerrainLayer> layers) {
    if (static_cast<int>(layers.size()) > kMaxLayers) layers.resize(kMaxLayers);
    layers_ = std::move(layers);
    Reset();
}

void TerrainData::SetAlphamapResolution(int resolution) {
    resolution_ = std::clamp(resolution, 1, kMaxAlphamapResolution);
    Reset();
}

// Keeps weights_ at exactly resolution_ × resolution_ × layers values, which the index arithmetic
// below relies on. With no layers the array is empty.
void TerrainData::Reset() {
    const std::size_t cells = static_cast<std::size_t>(resolution_) * static_cast<std::size_t>(resolution_);
    const std::size_t count = layers_.size();
    weights_.assign(cells * count, 0.0f);
    if (count == 0) return;
    // c * count is the first layer's slot in cell c.
    for (std::size_t c = 0; c < cells; ++c) weights_[c * count] = 1.0f;
}

TerrainData::Alphamap TerrainData::GetAlphamaps(int x, int y, int width, int height) const {
    Alphamap map;
    const int x0 = std::clamp(x, 0, resolution_);
    const int y0 = std::clamp(y, 0, resolution_);
    // At resolution 16, x = 14 with width 4 yields columns 14 and 15. With x = -2 it yields cells
    // 0 and 1, so column 0 of the result is then cell 0, not -2.
    const int x1 = std::clamp(x + std::max(width, 0), x0, resolution_);
    const int y1 = std::clamp(y + std::max(height, 0), y0, resolution_);
    map.layers = alphamapLayers();
    // The empty result still carries the layer count.
    if (x1 <= x0 || y1 <= y0 || map.layers == 0) return map;
    map.width = x1 - x0;
    map.height = y1 - y0;
    map.values.reserve(static_cast<std::size_t>(map.width * map.height * map.layers));
    for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1; ++col)
            for (int l = 0; l < map.layers; ++l)
                map.values.push_back(weights_[static_cast<std::size_t>((row * resolution_ + col) * map.layers + l)]);
    return map;
}

bool TerrainData::SetAlphamaps(int x, int y, const Alphamap& map) {
    if (map.layers != alphamapLayers() || map.width < 0 || map.height < 0) return false;
    // Checked before anything is written, so a refused map leaves the weights untouched and At
    // stays within values.
    if (map.values.size() != static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height) *
                                 static_cast<std::size_t>(map.layers))
        return false;
    for (int row = 0; row < map.height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= resolution_) continue;
        for (int col = 0; col < map.width; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= resolution_) continue;
            for (int l = 0; l < map.layers; ++l) {
                float w = map.At(row, col, l);
                // Clamping alone would let NaN through. A cell's weights are not rescaled to add
                // up to 1.
                w = std::isfinite(w) ? std::clamp(w, 0.0f, 1.0f) : 0.0f;
                weights_[static_cast<std::size_t>((ty * resolution_ + tx) * map.layers + l)] = w;
            }
        }
    }
    return true;
}

}  // namespace Platform::Physics
