#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/localization/LocalizedString.h"
#include "src/masterdata/IdentifiedMasterData.h"
#include "src/masterdata/LocalizedSprite.h"

namespace Orvik::MasterData {

// The presentation of a battle pass. Its id is its file name, the key title data names it by.
class BattlePassMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "BattlePassMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromFileName; }
    void Read(MasterDataReader& in) override;

    // "【ERROR】" when the reference cannot be resolved.
    std::string Title() const;
    std::string Description() const;
    // The logo for the selected locale; null when the asset tables lack its entry.
    std::shared_ptr<Platform::UI::Sprite> LogoSprite() const;
    // The logo's entry in the localisation system's asset tables.
    const LocalizedSprite& LogoSpriteReference() const { return logoSprite_; }

private:
    Platform::Localization::LocalizedString title_;
    Platform::Localization::LocalizedString description_;
    LocalizedSprite logoSprite_;
};

}  // namespace Orvik::MasterData
