#pragma once
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/characters/CharacterSelectListItem.h"
#include "src/data/CharacterId.h"
#include "src/data/CharacterStatus.h"
#include "src/models/CharacterModel.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik {

// The character list pop-up of the selection panel. A row click reports the character at once;
// the decide button only closes the list.
class BattleMatchMakingCharacterSelectionPanel : public Platform::Core::Behaviour {
public:
    using CharacterStatusMap = std::unordered_map<CharacterId, SharedModels::CharacterStatus>;

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::Core::Transform> contentRoot;
    // Hidden when the pop-up is created.
    Platform::Core::Ref<Characters::CharacterSelectListItem> itemTemplate;
    Platform::Core::Ref<Platform::UI::Button> decideButton;

    BattleMatchMakingCharacterSelectionPanel() = default;
    BattleMatchMakingCharacterSelectionPanel(const BattleMatchMakingCharacterSelectionPanel& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Adds one row per character, in order; a character without status shows level 1.
    void SetOwnedCharacters(const std::vector<CharacterModel>& characters, const CharacterStatusMap& characterStatusMap);
    // Fades started without waiting.
    void Show();
    void Hide();
    bool Visible() const;

    Platform::Reactive::Observable<CharacterId> OnSelect() const { return onSelect; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDecide() const;

protected:
    void Awake() override;

private:
    Platform::Reactive::Subject<CharacterId> onSelect;
};

}  // namespace Orvik
