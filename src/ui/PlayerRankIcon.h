#pragma once
#include <map>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/data/PlayerRank.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/RankNumber.h"

namespace Orvik::UI {

// A rank grade's sprite with the step within the grade; no fade.
class PlayerRankIcon : public Platform::Core::Behaviour {
public:
    // Authored; icon and rankNumber are required.
    std::map<SharedModels::PlayerRankGrade, Platform::Assets::AssetReference> iconMap;
    Platform::Core::Ref<AsyncSprite> icon;
    Platform::Core::Ref<RankNumber> rankNumber;

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        icon = map.Map(icon.get());
        rankNumber = map.Map(rankNumber.get());
    }

    // The number is shown first; a grade the map lacks then fails with std::out_of_range.
    Platform::Async::Task<> SetRank(SharedModels::PlayerRankGrade rank, int number);
};

}  // namespace Orvik::UI
