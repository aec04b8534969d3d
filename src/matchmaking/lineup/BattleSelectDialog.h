/*
 * Pairs each authored button reference with an accessor that hands out its clicks, so a caller can
 * subscribe without knowing the button type. Showing and hiding are separate tasks and neither one
 * adds or drops a click subscription.
 */
#pragma once
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "src/ui/OrvikButton.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik {

// A fading dialog of the ways into a battle. It only passes its buttons' clicks on; what they lead
// to is up to whoever opens it.
class BattleSelectDialog : public UI::FadeBehaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::OrvikButton> battleTopButton;
    Platform::Core::Ref<UI::OrvikButton> start1v1MatchMakingAsKillerButton;
    Platform::Core::Ref<UI::OrvikButton> start1v1MatchMakingAsSurvivorButton;
    Platform::Core::Ref<UI::OrvikButton> startSingleAsKillerButton;
    Platform::Core::Ref<UI::OrvikButton> startSingleAsSurvivorButton;
    Platform::Core::Ref<UI::OrvikButton> createRoomButton;
    Platform::Core::Ref<UI::OrvikButton> joinRoomButton;
    Platform::Core::Ref<UI::OrvikButton> cancelButton;

    BattleSelectDialog() = default;
    // Only the first half of cloning: the copy refers to the source's buttons until
    // RemapReferences has run on it.
    BattleSelectDialog(const BattleSelectDialog& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // A Unit carries no data, so a subscriber knows which button was pressed only from the
    // accessor it subscribed to.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnStart1V1MatchMakingAsKillerButton() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnStart1V1MatchMakingAsSurvivorButton() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnStartSingleAsKillerButton() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnStartSingleAsSurvivorButton() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCreateRoomButton() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnJoinRoomButton() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnBattleTopButton() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCancelButtonClicked() const;

    // Both return a task, so the opener decides whether to wait for the fade or let it run.
    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();
};

}  // namespace Orvik
