#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace Orvik::MasterData {

class MasterDataReader;

// A data asset of the master data: read from the JSON file at its address. Records loaded
// together are owned together; they refer to one another through weak pointers that share that
// ownership, so a record handed out keeps everything it refers to alive, cycles included.
class MasterDataAsset {
public:
    virtual ~MasterDataAsset() = default;

    // Reads the asset's fields. References to other assets are bound after every asset of the load
    // has been read.
    virtual void Read(MasterDataReader& in) = 0;

protected:
    MasterDataAsset() = default;
};

// The referenced records of a list, in order.
template <class T>
std::vector<std::shared_ptr<const T>> LockAll(const std::vector<std::weak_ptr<const T>>& references) {
    std::vector<std::shared_ptr<const T>> records;
    records.reserve(references.size());
    for (const auto& reference : references) records.push_back(reference.lock());
    return records;
}

}  // namespace Orvik::MasterData
