#pragma once
#include <memory>

#include "src/masterdata/MasterDataRepositoryIndex.h"

namespace Orvik::MasterData {

// An index that also names the record answered for an empty id ("defaultMasterData"), so that a
// profile that has chosen nothing still shows a decoration.
template <class T>
class MasterDataRepositoryIndexWithDefault : public MasterDataRepositoryIndex<T> {
public:
    // Null when the index names none.
    const std::shared_ptr<const T>& Default() const { return defaultMasterData_; }

    void Read(MasterDataReader& in) override {
        MasterDataRepositoryIndex<T>::Read(in);
        in.Field("defaultMasterData", defaultMasterData_);
    }

private:
    std::shared_ptr<const T> defaultMasterData_;
};

}  // namespace Orvik::MasterData
