/*
 * Bins the world's still colliders by their bounding boxes into a flat x/z grid that Walk later
 * reads. Build measures every still collider before it sizes the cells, because the cell size
 * follows from their joint bounds, and only then fills them. Movers and very wide colliders go to
 * always_, which has to be tested besides the cells.
 */
#include "platform/physics/RayGrid.h"

#include "platform/physics/PhysicsWorldImpl.h"

namespace Platform::Physics {
namespace {

constexpr float kMinCell = 4;
constexpr int kMaxCellsPerSide = 128;
constexpr int kMaxCellsPerCollider = 64;

}  // namespace

void RayGrid::Build(const std::vector<std::unique_ptr<ColliderEntry>>& slots) {
    // A grid is rebuilt whenever a still collider comes, goes or starts to move: the cells and the
    // list of still colliders keep their storage for the next build.
    always_.clear();
    for (auto& cell : cells_) cell.clear();
    nx_ = nz_ = 0;
    struct Item {
        ColliderEntry* entry;
        btVector3 lo, hi;
    };
    // Keeps its capacity between builds on the same thread; the clear drops pointers left from the
    // last one.
    static thread_local std::vector<Item> still;
    still.clear();
    btVector3 lo(BT_LARGE_FLOAT, 0, BT_LARGE_FLOAT), hi(-BT_LARGE_FLOAT, 0, -BT_LARGE_FLOAT);
    for (auto& e : slots) {
        if (!e || !e->inWorld) continue;
        if (e->mover) {
            always_.push_back(e.get());
            continue;
        }
        Item item{e.get(), {}, {}};
        e->built.shape->getAabb(e->object.getWorldTransform(), item.lo, item.hi);
        lo.setMin(item.lo);
        hi.setMax(item.hi);
        still.push_back(item);
    }
    // nx_ and nz_ stay 0 here, so Walk returns at once, while always_ still holds the movers.
    if (still.empty()) return;
    float extent = std::max(hi.x() - lo.x(), hi.z() - lo.z());
    // An extent of 1000 gives cells of 7.8125; an extent of 200 would give 1.5625, so the minimum
    // of 4 applies.
    cell_ = std::max(kMinCell, extent / kMaxCellsPerSide);
    minX_ = lo.x();
    minZ_ = lo.z();
    nx_ = std::max(1, static_cast<int>(std::ceil((hi.x() - lo.x()) / cell_)));
    nz_ = std::max(1, static_cast<int>(std::ceil((hi.z() - lo.z()) / cell_)));
    // Cells beyond this grid's stay allocated, empty, for a larger one.
    const auto cells = static_cast<size_t>(nx_) * static_cast<size_t>(nz_);
    if (cells_.size() < cells) cells_.resize(cells);
    // A box ending exactly on the far edge computes n, one past the last cell, hence the clamp.
    auto index = [&](float v, float min, int n) { return std::clamp(static_cast<int>(std::floor((v - min) / cell_)), 0, n - 1); };
    for (auto& item : still) {
        item.entry->inGrid = true;
        int i0 = index(item.lo.x(), minX_, nx_), i1 = index(item.hi.x(), minX_, nx_);
        int j0 = index(item.lo.z(), minZ_, nz_), j1 = index(item.hi.z(), minZ_, nz_);
        // A span of 8 by 8 cells is still binned, 9 by 8 is not; inGrid is set either way.
        if ((i1 - i0 + 1) * (j1 - j0 + 1) > kMaxCellsPerCollider) {
            always_.push_back(item.entry);
            continue;
        }
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j) cells_[static_cast<size_t>(i * nz_ + j)].push_back(item.entry);
    }
}

}  // namespace Platform::Physics
