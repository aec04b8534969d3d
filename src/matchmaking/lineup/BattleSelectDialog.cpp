/*
 * Turns the dialog's authored buttons into click streams and lets the dialog be cloned together
 * with them. Cloning takes two steps: the copy constructor takes over the source's references,
 * then RemapReferences exchanges them through the clone map. The click accessors keep no state and
 * read the button reference when called, so remapping has to come before anyone subscribes.
 */
#include "src/matchmaking/lineup/BattleSelectDialog.h"

#include "src/ui/DialogParts.h"

namespace Orvik {

using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

namespace {

// DialogParts::Clicks takes a reference to the platform's Button, so the OrvikButton reference is
// rewrapped from its raw pointer here, once for all the accessors.
Observable<Unit> Clicks(const Platform::Core::Ref<UI::OrvikButton>& button) {
    return UI::DialogParts::Clicks(Platform::Core::Ref<Platform::UI::Button>(button.get()));
}

}  // namespace

BattleSelectDialog::BattleSelectDialog(const BattleSelectDialog& other)
    : FadeBehaviour(other),
      battleTopButton(other.battleTopButton),
      start1v1MatchMakingAsKillerButton(other.start1v1MatchMakingAsKillerButton),
      start1v1MatchMakingAsSurvivorButton(other.start1v1MatchMakingAsSurvivorButton),
      startSingleAsKillerButton(other.startSingleAsKillerButton),
      startSingleAsSurvivorButton(other.startSingleAsSurvivorButton),
      createRoomButton(other.createRoomButton),
      joinRoomButton(other.joinRoomButton),
      cancelButton(other.cancelButton) {}

// The base remaps its own references first. A new button needs a line here as well as in the copy
// constructor; without this one, a clone would go on listening to the source's button.
void BattleSelectDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    FadeBehaviour::RemapReferences(map);
    battleTopButton = map.Map(battleTopButton.get());
    start1v1MatchMakingAsKillerButton = map.Map(start1v1MatchMakingAsKillerButton.get());
    start1v1MatchMakingAsSurvivorButton = map.Map(start1v1MatchMakingAsSurvivorButton.get());
    startSingleAsKillerButton = map.Map(startSingleAsKillerButton.get());
    startSingleAsSurvivorButton = map.Map(startSingleAsSurvivorButton.get());
    createRoomButton = map.Map(createRoomButton.get());
    joinRoomButton = map.Map(joinRoomButton.get());
    cancelButton = map.Map(cancelButton.get());
}

Observable<Unit> BattleSelectDialog::OnStart1V1MatchMakingAsKillerButton() const { return Clicks(start1v1MatchMakingAsKillerButton); }
Observable<Unit> BattleSelectDialog::OnStart1V1MatchMakingAsSurvivorButton() const { return Clicks(start1v1MatchMakingAsSurvivorButton); }
Observable<Unit> BattleSelectDialog::OnStartSingleAsKillerButton() const { return Clicks(startSingleAsKillerButton); }
Observable<Unit> BattleSelectDialog::OnStartSingleAsSurvivorButton() const { return Clicks(startSingleAsSurvivorButton); }
Observable<Unit> BattleSelectDialog::OnCreateRoomButton() const { return Clicks(createRoomButton); }
Observable<Unit> BattleSelectDialog::OnJoinRoomButton() const { return Clicks(joinRoomButton); }
Observable<Unit> BattleSelectDialog::OnBattleTopButton() const { return Clicks(battleTopButton); }
Observable<Unit> BattleSelectDialog::OnCancelButtonClicked() const { return Clicks(cancelButton); }

// The caller receives the fade's own task and can await it before going on.
Platform::Async::Task<> BattleSelectDialog::Show() { return FadeIn(); }
Platform::Async::Task<> BattleSelectDialog::Hide() { return FadeOut(); }

}  // namespace Orvik
