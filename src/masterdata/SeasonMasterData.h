#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/localization/LocalizedString.h"
#include "src/masterdata/IdentifiedMasterData.h"
#include "src/masterdata/LocalizedSprite.h"

namespace Orvik::MasterData {

// The presentation of a ranked season. Its id is its file name, the key title data names it by.
class SeasonMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "SeasonMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromFileName; }
    void Read(MasterDataReader& in) override;

    // These throw the localisation system's error when the reference cannot be resolved.
    std::string Title() const { return title_.GetLocalizedString(); }
    std::string SubTitle() const { return subTitle_.GetLocalizedString(); }
    std::string Description() const { return description_.GetLocalizedString(); }
    // The logo for the selected locale; null when the asset tables lack its entry.
    std::shared_ptr<Platform::UI::Sprite> LogoSprite() const;
    // The logo's entry in the localisation system's asset tables.
    const LocalizedSprite& LogoSpriteReference() const { return logoSprite_; }

private:
    Platform::Localization::LocalizedString title_;
    Platform::Localization::LocalizedString subTitle_;
    Platform::Localization::LocalizedString description_;
    LocalizedSprite logoSprite_;
};

}  // namespace Orvik::MasterData
