#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace Orvik::MasterData {

// A read-only sequence of records that keeps what it views alive: the records of a loaded index
// (no copy is made) or a list computed from them.
template <class T>
class MasterDataView {
public:
    using Items = std::vector<std::shared_ptr<const T>>;
    using const_iterator = typename Items::const_iterator;

    MasterDataView() : items_(std::make_shared<const Items>()) {}
    explicit MasterDataView(std::shared_ptr<const Items> items) : items_(std::move(items)) {}
    explicit MasterDataView(Items items) : items_(std::make_shared<const Items>(std::move(items))) {}

    const_iterator begin() const { return items_->begin(); }
    const_iterator end() const { return items_->end(); }
    std::size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }
    const std::shared_ptr<const T>& operator[](std::size_t i) const { return (*items_)[i]; }
    // The viewed sequence itself.
    const Items& Records() const { return *items_; }

private:
    std::shared_ptr<const Items> items_;
};

}  // namespace Orvik::MasterData
