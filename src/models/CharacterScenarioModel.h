#pragma once
#include <memory>
#include <string>

namespace Orvik::MasterData {
class RepairMemoriesMasterData;
}

namespace Orvik {

// One story scenario of a character with whether the player has read it and may read it.
class CharacterScenarioModel {
public:
    // Released when read or in the released set. Throws std::invalid_argument without a master record.
    CharacterScenarioModel(std::shared_ptr<const CharacterScenarioModel> prev, bool isRead, bool isReleased,
                           std::shared_ptr<const MasterData::RepairMemoriesMasterData> masterData);

    const std::string& Id() const;
    const std::shared_ptr<const MasterData::RepairMemoriesMasterData>& RepairMemoriesMasterData() const {
        return masterData_;
    }
    // The character's scenario before this one; null for the first.
    const std::shared_ptr<const CharacterScenarioModel>& Prev() const { return prev_; }
    bool IsRead() const { return isRead_; }
    bool IsReleased() const { return isReleased_; }

private:
    std::shared_ptr<const CharacterScenarioModel> prev_;
    bool isRead_;
    bool isReleased_;
    std::shared_ptr<const MasterData::RepairMemoriesMasterData> masterData_;
};

}  // namespace Orvik
