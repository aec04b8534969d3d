/*
 * Shows the selectable characters as rows cloned from one template and reports the row that was
 * picked. SetOwnedCharacters creates and fills the rows, and each row forwards its clicks into the
 * shared onSelect subject. Deciding is a separate event from the decide button; the owning panel
 * reacts to it by calling Hide.
 */
#include "src/matchmaking/BattleMatchMakingCharacterSelectionPanel.h"

#include "platform/core/GameObject.h"
#include "platform/reactive/Disposables.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/matchmaking/PanelGrid.h"
#include "src/ui/DialogParts.h"

namespace Orvik {

using Platform::Reactive::Unit;

// The onSelect subject is not copied, so a clone starts without the source's subscribers.
BattleMatchMakingCharacterSelectionPanel::BattleMatchMakingCharacterSelectionPanel(const BattleMatchMakingCharacterSelectionPanel& other)
    : Behaviour(other), fader(other.fader), contentRoot(other.contentRoot), itemTemplate(other.itemTemplate), decideButton(other.decideButton) {}

void BattleMatchMakingCharacterSelectionPanel::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    contentRoot = map.Map(contentRoot.get());
    itemTemplate = map.Map(itemTemplate.get());
    decideButton = map.Map(decideButton.get());
}

void BattleMatchMakingCharacterSelectionPanel::Awake() {
    // The template serves only as a pattern for the rows and must not appear as one itself.
    if (auto* row = itemTemplate.get()) row->gameObject()->SetActive(false);
}

void BattleMatchMakingCharacterSelectionPanel::SetOwnedCharacters(const std::vector<CharacterModel>& characters,
                                                                  const CharacterStatusMap& characterStatusMap) {
    auto* original = itemTemplate.get();
    auto* root = contentRoot.get();
    if (!original || !root) return;
    for (const auto& character : characters) {
        auto* row = Platform::Core::Instantiate(original, root);
        // The index is that of the child just added: if the root held 3 children before, the new
        // row is placed at 3.
        PanelGrid::Place(row->gameObject(), root->childCount() - 1);
        const auto status = characterStatusMap.find(character.Id());
        // A character missing from the status map is shown at level 1.
        const int level = status != characterStatusMap.end() ? status->second.Level : 1;
        // Needed because a copy of the hidden template starts out inactive.
        row->gameObject()->SetActive(true);
        const auto& master = character.CharacterMasterData();
        row->SetCharacter(character.Id(), character.DisplayName(), character.Owned(), character.Trial(), level,
                          master ? master->RollIconSpriteAsset() : Platform::Assets::AssetReference());
        // The handler captures the subject and not the panel, and its subscription ends with the
        // row.
        auto selected = onSelect;
        Platform::Reactive::AddTo(row->OnSelectButtonClicked().Subscribe([selected](const CharacterId& id) { selected.OnNext(id); }), row);
    }
}

void BattleMatchMakingCharacterSelectionPanel::Show() { UI::DialogParts::Fade(fader, true).Forget(); }
void BattleMatchMakingCharacterSelectionPanel::Hide() { UI::DialogParts::Fade(fader, false).Forget(); }

bool BattleMatchMakingCharacterSelectionPanel::Visible() const {
    auto* f = fader.get();
    return f && f->Visible();
}

Platform::Reactive::Observable<Unit> BattleMatchMakingCharacterSelectionPanel::OnDecide() const {
    return UI::DialogParts::Clicks(decideButton);
}

}  // namespace Orvik
