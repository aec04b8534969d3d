#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/hud/result/views/AbstractGrowthView.h"
#include "src/ui/ProfileIcon.h"

namespace Orvik::Battle {

// The player's experience panel.
class BattleResultPlayerGrowthView : public AbstractGrowthView {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> playerNameText;
    Platform::Core::Ref<Icon::ProfileIcon> profileIcon;

    BattleResultPlayerGrowthView() = default;
    BattleResultPlayerGrowthView(const BattleResultPlayerGrowthView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Once for every level reached, in order.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnPlayerLevelUp() const { return onPlayerLevelUp; }

    Platform::Async::Task<> SetPlayerProfile(std::string displayName, std::string iconId, std::string frameId);
    // Ends once the panel has been tapped away and its object destroyed.
    Platform::Async::Task<> Play(SharedModels::PlayerGrowth playerGrowth, std::shared_ptr<ILevelResolver> resolver);

private:
    Platform::Reactive::Subject<Platform::Reactive::Unit> onPlayerLevelUp;
};

}  // namespace Orvik::Battle
