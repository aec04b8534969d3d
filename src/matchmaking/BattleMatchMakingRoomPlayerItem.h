#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/ProfileIcon.h"

namespace Orvik {

class RoomPlayer;

// One player slot of the selection panel. The ready mark, role icon, profile icon and leader
// mark are optional in a layout; an absent one is skipped.
class BattleMatchMakingRoomPlayerItem : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> playerName;
    // Shows the player's title, not a rank.
    Platform::Core::Ref<Platform::UI::Text> rank;
    Platform::Core::Ref<Platform::Core::GameObject> readyImage;
    Platform::Core::Ref<UI::AsyncSprite> rollIcon;
    Platform::Core::Ref<Icon::ProfileIcon> profileIcon;
    Platform::Core::Ref<Platform::UI::Button> button;
    Platform::Core::Ref<Platform::UI::RectTransform> menuAnchor;
    Platform::Core::Ref<Platform::Core::GameObject> leaderIcon;

    BattleMatchMakingRoomPlayerItem() = default;
    BattleMatchMakingRoomPlayerItem(const BattleMatchMakingRoomPlayerItem& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Name, title, icons (loaded without being awaited) and the ready mark.
    void SetRoomPlayer(const RoomPlayer& roomPlayer);
    void Show();
    void Hide();
    void SetLeader(bool flag);
    void SetReady(bool flag);
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClicked() const;
    // Where the team-member menu opens; the slot's own rectangle without an authored anchor.
    Platform::UI::RectTransform* MenuAnchor() const;
};

}  // namespace Orvik
