/*
 * Declares the view that the presenter drives and the template fills in. Its public references are
 * set while the template is built and remapped when it is cloned; after that, callers change the
 * screen through the setters and listen through the On... streams. The one piece of state kept
 * here is whether a search is being shown.
 */
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/matchmaking/BattleMatchMakingBasePanel.h"
#include "src/matchmaking/screen/BattleMatchMakingProgressionView.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik {

// Named only through shared_ptr in this header, so the full type is included where the entries are
// read.
class RoomPlayer;

// The matchmaking screen's widgets: start, cancel and invite buttons, the progress panel, the five
// player places and the team's player count. Its looks follow the screen's states: idle, searching
// and matched.
class BattleMatchMakingView : public Platform::Core::Behaviour {
public:
    using Player = std::shared_ptr<RoomPlayer>;
    using Unit = Platform::Reactive::Unit;

    static constexpr const char* SearchingMessage = "対戦相手を探しています..";
    static constexpr const char* CompletedMessage = "マッチング完了";

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> startButton;
    Platform::Core::Ref<Platform::UI::Button> inviteButton;
    // Lives inside the progress panel, so it is visible only while that panel is active.
    Platform::Core::Ref<Platform::UI::Button> cancelButton;
    Platform::Core::Ref<BattleMatchMakingProgressionView> progressionView;
    // Owns the places, the character and item selection and the per-player buttons; much of this
    // class forwards to it.
    Platform::Core::Ref<BattleMatchMakingBasePanel> basePanel;
    Platform::Core::Ref<Platform::UI::Text> playerCountText;

    BattleMatchMakingView() = default;
    // Written out so that clones take the authored references but not the search flag. It goes
    // together with RemapReferences: a new reference field must be added to both.
    BattleMatchMakingView(const BattleMatchMakingView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();

    // Idle look. Call it after a search ends for any reason, as it is the one method that clears
    // the search flag.
    void ResetProgressionView();
    // Searching look; restarts the clock from 0:00 on each call.
    void SetProgressionView();
    // Matched look, meant to follow SetProgressionView, since it does not itself set the search
    // flag or hide the invite button.
    void SetCompletedView();
    // Shown only while no search is shown.
    void EnableInviteButton(bool value);
    void SetMatchMakingEnabled(bool value);
    void SetCharacters(const std::vector<CharacterModel>& characters,
                       const BattleMatchMakingCharacterSelectionPanel::CharacterStatusMap& statusMap);
    void SetOwnedPortableItems(BattleMatchMakingItemSelectionPanel::Items items);
    Platform::Async::Task<> EquipPortableItem(PortableItemSlotIndex slot, BattleMatchMakingBasePanel::Item item);
    // Also sets the panel's main player role from the entry, so call it again when that role
    // changes.
    void SetMainPlayer(const Player& entry);
    void BehaveAsLeader(bool value);
    // Entry i at place i + 1; more than four fail with std::out_of_range at the fifth.
    void SetTeamPlayers(const std::vector<Player>& players);
    void SetLeader(int place);

    // Stays true after SetCompletedView, until the view is reset.
    bool IsMatchMaking() const { return isMatchMaking_; }

    Platform::Reactive::Observable<Unit> OnStartMatchMaking() const;
    Platform::Reactive::Observable<Unit> OnCancelMatchMaking() const;
    Platform::Reactive::Observable<Unit> OnInvite() const;
    Platform::Reactive::Observable<CharacterId> OnCharacterSelect() const;
    Platform::Reactive::Observable<std::pair<PortableItemSlotIndex, BattleMatchMakingBasePanel::Item>> OnItemDecide() const;
    Platform::Reactive::Observable<PortableItemSlotIndex> OnItemRemove() const;
    // This stream and the two below emit the player entry concerned, not its place.
    Platform::Reactive::Observable<Player> OnProfileButtonClicked() const;
    Platform::Reactive::Observable<Player> OnTransferLeaderButtonClicked() const;
    Platform::Reactive::Observable<Player> OnKickButtonClicked() const;

protected:
    void Awake() override;

private:
    bool isMatchMaking_ = false;
};

}  // namespace Orvik
