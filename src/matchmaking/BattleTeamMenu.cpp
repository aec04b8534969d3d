/*
 * Drives a pop-up whose buttons are exposed as streams, with just the close button handled here.
 * Closing by button and going back both end in HideAndDestroy, so the two ways out fade and clean
 * up alike. The setters check their references first and skip a part that is not there.
 */
#include "src/matchmaking/BattleTeamMenu.h"

#include "platform/core/Transform.h"
#include "platform/reactive/Disposables.h"
#include "src/ui/DialogParts.h"
#include "src/ui/RectTransformExtension.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

BattleTeamMenu::BattleTeamMenu(const BattleTeamMenu& other)
    : Behaviour(other),
      fader(other.fader),
      playerNameText(other.playerNameText),
      profileButton(other.profileButton),
      transferLeaderButton(other.transferLeaderButton),
      kickButton(other.kickButton),
      closeButton(other.closeButton),
      contentRoot(other.contentRoot) {}

// Passes every authored reference through the clone map; a field added to the class needs a line
// both here and in the copy constructor.
void BattleTeamMenu::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    playerNameText = map.Map(playerNameText.get());
    profileButton = map.Map(profileButton.get());
    transferLeaderButton = map.Map(transferLeaderButton.get());
    kickButton = map.Map(kickButton.get());
    closeButton = map.Map(closeButton.get());
    contentRoot = map.Map(contentRoot.get());
}

void BattleTeamMenu::Awake() {
    // The handler holds a reference object and checks it on each click, rather than capturing a
    // raw this pointer.
    Platform::Core::Ref<BattleTeamMenu> self(this);
    Platform::Reactive::AddTo(OnCloseButtonClicked().Subscribe([self](const Unit&) {
                                  if (auto* menu = self.get()) menu->HideAndDestroy().Forget();
                              }),
                              this);
}

Observable<Unit> BattleTeamMenu::OnProfileButtonClicked() const { return UI::DialogParts::Clicks(profileButton); }
Observable<Unit> BattleTeamMenu::OnTransferLeaderButtonClicked() const { return UI::DialogParts::Clicks(transferLeaderButton); }
Observable<Unit> BattleTeamMenu::OnKickButtonClicked() const { return UI::DialogParts::Clicks(kickButton); }
Observable<Unit> BattleTeamMenu::OnCloseButtonClicked() const { return UI::DialogParts::Clicks(closeButton); }

void BattleTeamMenu::SetPlayerName(const std::string& text) {
    if (auto* label = playerNameText.get()) label->SetText(text);
}

void BattleTeamMenu::BehaveAsLeader() {
    if (auto* b = transferLeaderButton.get()) b->SetInteractable(true);
    if (auto* b = kickButton.get()) b->SetInteractable(true);
}

// The counterpart of BehaveAsLeader: both set the same two buttons, so either may be called after
// the other and fully undoes it.
void BattleTeamMenu::BehaveAsMember() {
    if (auto* b = transferLeaderButton.get()) b->SetInteractable(false);
    if (auto* b = kickButton.get()) b->SetInteractable(false);
}

void BattleTeamMenu::SetPosition(const Platform::UI::RectTransform& target) {
    auto* content = contentRoot.get();
    if (!content) return;
    // Half the content's size is taken off the target's centre. For content of 200 by 100 and a
    // centre at (500, 300), the position set is (400, 250).
    const auto size = content->rect().size();
    const auto center = UI::RectTransformExtension::ToWorldRect(target).center();
    content->SetPosition({center.x - size.x / 2.0f, center.y - size.y / 2.0f});
}

Task<> BattleTeamMenu::Show() { return UI::DialogParts::Fade(fader, true); }
Task<> BattleTeamMenu::Hide() { return UI::DialogParts::Fade(fader, false); }

Task<> BattleTeamMenu::HideAndDestroy() {
    // What is destroyed is the screen root object found from this component, so the menu must not
    // be used once the task has finished.
    return UI::DialogParts::FadeOutAndDestroy(fader, UI::DialogParts::ScreenRootObject(this));
}

Task<> BattleTeamMenu::OnBack(bool& withSceneTransition) {
    (void)withSceneTransition;
    // The flag is left untouched, so the caller keeps whatever value it passed in.
    return HideAndDestroy();
}

}  // namespace Orvik
