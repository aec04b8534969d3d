#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/masterdata/AbstractPortableItemMasterData.h"

namespace Orvik::MasterData {

class SkillEffectMasterData;

// A portable item that applies skill effects to its bearer when the battle starts.
class PortableSupportItemMasterData : public AbstractPortableItemMasterData {
public:
    static constexpr std::string_view TypeName = "PortableSupportItemMasterData";

    void Read(MasterDataReader& in) override;

    std::string DisplayName() const override { return displayName_; }
    std::vector<std::shared_ptr<const SkillEffectMasterData>> SkillEffects() const { return LockAll(skillEffects_); }

private:
    std::vector<std::weak_ptr<const SkillEffectMasterData>> skillEffects_;
    std::string displayName_;
};

}  // namespace Orvik::MasterData
