#pragma once
#include <map>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/data/WinCountRankModel.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::UI {

// A win-count rank's sprite; no fade.
class WinCountRankIcon : public Platform::Core::Behaviour {
public:
    // Authored; icon is required.
    std::map<WinCountRank, Platform::Assets::AssetReference> iconMap;
    Platform::Core::Ref<AsyncSprite> icon;

    void RemapReferences(const Platform::Core::CloneMap& map) override { icon = map.Map(icon.get()); }

    // A rank the map lacks fails with std::out_of_range.
    Platform::Async::Task<> SetRank(WinCountRank rank);
};

}  // namespace Orvik::UI
