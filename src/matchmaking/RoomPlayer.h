#pragma once
#include <optional>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/data/CharacterWithSkin.h"
#include "src/data/PlayerRank.h"
#include "src/data/PlayerRole.h"
#include "src/settings/MatchMakingQueue.h"

namespace Orvik {

// One player as the matchmaking screen, its result overlay and the match room show it. Readiness and
// the chosen character are reactive: a subscriber gets the current value first, then each change;
// writing an equal value publishes nothing.
class RoomPlayer {
public:
    bool Ready() const { return ready_.Value(); }
    void SetReady(bool ready) { ready_.SetValue(ready); }
    Platform::Reactive::Observable<bool> OnReadyChanged() const { return ready_; }

    const Orvik::CharacterWithSkin& CharacterWithSkin() const { return characterWithSkin_.Value(); }
    void SetCharacterWithSkin(const Orvik::CharacterWithSkin& value) { characterWithSkin_.SetValue(value); }
    void SetCharacterMasterData(const Orvik::CharacterWithSkin& value) { characterWithSkin_.SetValue(value); }
    Platform::Reactive::Observable<Orvik::CharacterWithSkin> OnCharacterChanged() const { return characterWithSkin_; }

    void SetRollIcon(Platform::Assets::AssetReference reference) { RollIconSpriteAsset = std::move(reference); }

    // The rank-match rank in a rank-match queue, the normal battle rank in any other.
    const std::optional<SharedModels::PlayerRank>& GetRank(const MatchMakingQueue& queue) const {
        return queue.IsRankMatch() ? PlayerRank : PlayerBattleRank;
    }

    std::string PlayerId;  // backend player id
    bool IsMe = false;
    SharedModels::PlayerRole Role = SharedModels::PlayerRole::Killer;
    std::string Name;
    std::string ProfileIconId;
    std::string ProfileFrameId;
    std::string TitleText;
    std::optional<SharedModels::PlayerRank> PlayerRank;
    std::optional<SharedModels::PlayerRank> PlayerBattleRank;
    bool IsTeamMember = false;
    bool IsTeamLeader = false;
    Platform::Assets::AssetReference RollIconSpriteAsset;

private:
    Platform::Reactive::ReactiveProperty<bool> ready_{false};
    Platform::Reactive::ReactiveProperty<Orvik::CharacterWithSkin> characterWithSkin_{Orvik::CharacterWithSkin::Empty()};
};

}  // namespace Orvik
