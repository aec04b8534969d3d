#pragma once
#include <memory>
#include <vector>

namespace Orvik::MasterData {

// What every index offers whatever its kind: its records in stored order.
template <class T>
class IMasterDataRepositoryIndex {
public:
    virtual ~IMasterDataRepositoryIndex() = default;
    virtual const std::vector<std::shared_ptr<const T>>& All() const = 0;
};

}  // namespace Orvik::MasterData
