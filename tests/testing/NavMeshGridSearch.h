/*
 * Samples the navigation mesh once into a grid of heights, then answers shortest-path lengths from
 * that grid alone. The constructor needs an engine with its mesh already in place, and later mesh
 * changes are not seen. ShortestPath snaps both ends to their nearest walkable cells and runs
 * Dijkstra's search between them, moving only where Walkable and Passable agree.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/navigation/NavMesh.h"

namespace Orvik::Testing {

// Shortest way over a fine grid of samples of the current engine's navigation mesh, with the 16
// moves of a knight's neighbourhood (at most ~3 % longer than the true shortest way), each move only
// between walkable cells: a yardstick for the paths the mesh query answers. A cell is walkable where
// the mesh lies straight below or above its probe at `probeHeight`.
class NavMeshGridSearch {
public:
    // The extra cell puts samples on both edges: a size of 10 at step 0.25 gives 41 columns, from
    // minX to minX + 10. The sizes are declared before height_, so they are ready when it is
    // allocated.
    NavMeshGridSearch(float minX, float minZ, float sizeX, float sizeZ, float step = 0.25f, float probeHeight = 1.0f)
        : minX_(minX),
          minZ_(minZ),
          step_(step),
          cellsX_(static_cast<int>(sizeX / step) + 1),
          cellsZ_(static_cast<int>(sizeZ / step) + 1),
          height_(static_cast<std::size_t>(cellsX_) * cellsZ_, std::numeric_limits<float>::quiet_NaN()) {
        using Platform::Navigation::NavMesh;
        for (int z = 0; z < cellsZ_; ++z)
            for (int x = 0; x < cellsX_; ++x) {
                const Platform::Math::Vector3 probe(X(x), probeHeight, Z(z));
                Platform::Navigation::NavMeshHit hit;
                // The sample may land beside the probe, so a hit more than 0.01 away sideways is
                // rejected and the cell keeps its NaN. Without that test, cells just outside the
                // mesh would count as walkable.
                if (NavMesh::SamplePosition(probe, hit, 2.0f, NavMesh::AllAreas) &&
                    std::hypot(hit.position.x - probe.x, hit.position.z - probe.z) < 0.01f)
                    height_[Index(x, z)] = hit.position.y;
            }
    }

    // The length runs between the snapped cells, not the exact points given, so it can differ from
    // the true distance by the snapping at each end. Infinity means no route joins them.
    float ShortestPath(const Platform::Math::Vector3& from, const Platform::Math::Vector3& to) const {
        const int start = Nearest(from), goal = Nearest(to);
        std::vector<float> dist(height_.size(), std::numeric_limits<float>::infinity());
        using Entry = std::pair<float, int>;
        // std::greater turns the queue into a min-heap on distance, so the closest open cell comes
        // out first.
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        dist[start] = 0;
        open.push({0, start});
        static constexpr int kMoves[16][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},  {1, 1}, {1, -1}, {-1, 1}, {-1, -1},
                                              {2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}};
        while (!open.empty()) {
            auto [d, cell] = open.top();
            open.pop();
            // Every move costs more than zero, so the first time the goal is popped its distance
            // is final.
            if (cell == goal) return d;
            // Entries are never updated in the queue; a shorter way pushes a second one, and the
            // outdated one is dropped here.
            if (d > dist[cell]) continue;
            const int cx = cell % cellsX_, cz = cell / cellsX_;
            for (const auto& m : kMoves) {
                const int nx = cx + m[0], nz = cz + m[1];
                if (!Walkable(nx, nz) || !Passable(cx, cz, m[0], m[1])) continue;
                const int next = Index(nx, nz);
                const float dy = height_[next] - height_[cell];
                // A height change over 0.3 blocks the move whatever its length, which keeps the
                // path from jumping between surfaces at different levels.
                if (std::fabs(dy) > 0.3f) continue;
                // Length on the slope: at step 0.25 a (2, 1) move runs 0.559 flat, and with a rise
                // of 0.3 costs about 0.634.
                const float run = std::sqrt(static_cast<float>(m[0] * m[0] + m[1] * m[1])) * step_;
                const float nd = d + std::sqrt(run * run + dy * dy);
                if (nd < dist[next]) {
                    dist[next] = nd;
                    open.push({nd, next});
                }
            }
        }
        return std::numeric_limits<float>::infinity();
    }

    int cells() const { return cellsX_ * cellsZ_; }
    int walkableCells() const {
        int n = 0;
        for (float h : height_) n += std::isnan(h) ? 0 : 1;
        return n;
    }

private:
    float X(int x) const { return minX_ + x * step_; }
    float Z(int z) const { return minZ_ + z * step_; }
    int Index(int x, int z) const { return z * cellsX_ + x; }
    bool Walkable(int x, int z) const {
        return x >= 0 && z >= 0 && x < cellsX_ && z < cellsZ_ && !std::isnan(height_[Index(x, z)]);
    }
    // Every cell a move sweeps over must be walkable too.
    bool Passable(int x, int z, int dx, int dz) const {
        if (std::abs(dx) + std::abs(dz) < 2) return true;
        if (std::abs(dx) == 1 && std::abs(dz) == 1) return Walkable(x + dx, z) && Walkable(x, z + dz);
        // Reduces the move to its signs, so 2 becomes 1 and -1 stays -1. For (2, 1) the cells
        // checked are (1, 0), (0, 1), (1, 1) and (2, 0); the target itself is checked by the
        // caller.
        const int sx = dx / std::max(1, std::abs(dx)), sz = dz / std::max(1, std::abs(dz));
        return Walkable(x + sx, z) && Walkable(x, z + sz) && Walkable(x + sx, z + sz) &&
               (std::abs(dx) == 2 ? Walkable(x + dx, z) : Walkable(x, z + dz));
    }
    int Nearest(const Platform::Math::Vector3& p) const {
        int best = 0;
        float bestD = std::numeric_limits<float>::infinity();
        for (int z = 0; z < cellsZ_; ++z)
            for (int x = 0; x < cellsX_; ++x) {
                if (!Walkable(x, z)) continue;
                // Height counts as much as sideways distance, so a cell right below the point can
                // lose to one slightly aside at its level. On a tie the first cell in row order
                // wins.
                const float d = std::hypot(X(x) - p.x, Z(z) - p.z) + std::fabs(height_[Index(x, z)] - p.y);
                if (d < bestD) bestD = d, best = Index(x, z);
            }
        return best;
    }

    float minX_, minZ_, step_;
    int cellsX_, cellsZ_;
    // Surface height for each cell, row by row along x; NaN marks a cell that is not walkable.
    std::vector<float> height_;
};

}  // namespace Orvik::Testing
