#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "src/data/BattlePass.h"
#include "src/data/DateTime.h"
#include "src/data/EventSchedule.h"
#include "platform/ui/Sprite.h"

namespace Orvik::MasterData {
class BattlePassMasterData;
}

namespace Orvik {

// One battle pass with the player's progress in it, as the battle pass screens and the lobby badge
// see it.
class BattlePassModel {
public:
    // `maxLevel` is the top level this player can reach: the exp table's with the premium pass,
    // NormalPassMaxLevel without. Throws std::invalid_argument without a master record.
    BattlePassModel(const SharedModels::BattlePass& battlePass,
                    const std::shared_ptr<const MasterData::BattlePassMasterData>& masterData,
                    SharedModels::BattlePassStatus status, bool newReleased, bool premium, std::int32_t maxLevel,
                    SharedModels::EventSchedule schedule);

    const std::string& Id() const { return id_; }
    bool NewReleased() const { return newReleased_; }
    void SetNewReleased(bool newReleased) { newReleased_ = newReleased; }
    const SharedModels::BattlePassStatus& Status() const { return status_; }
    const std::string& PremiumPassItemId() const { return premiumPassItemId_; }
    bool Premium() const { return premium_; }
    const SharedModels::EventSchedule& Schedule() const { return schedule_; }
    std::int32_t NormalPassMaxLevel() const { return normalPassMaxLevel_; }
    const std::string& DisplayTitle() const { return displayTitle_; }
    // The master record's logo for the locale selected when the model was made; null when its
    // reference could not be resolved.
    const std::shared_ptr<Platform::UI::Sprite>& LogoSprite() const { return logoSprite_; }
    std::int32_t MaxLevel() const { return maxLevel_; }

    bool InSession(DateTime now) const { return schedule_.InSession(now); }
    bool Ended(DateTime now) const { return schedule_.Ended(now); }
    bool Closed(DateTime now) const { return schedule_.Closed(now); }
    bool IsLevelMax() const { return status_.Level >= maxLevel_; }

private:
    std::string id_;
    bool newReleased_;
    SharedModels::BattlePassStatus status_;
    std::string premiumPassItemId_;
    bool premium_;
    SharedModels::EventSchedule schedule_;
    std::int32_t normalPassMaxLevel_;
    std::string displayTitle_;
    std::shared_ptr<Platform::UI::Sprite> logoSprite_;
    std::int32_t maxLevel_;
};

}  // namespace Orvik
