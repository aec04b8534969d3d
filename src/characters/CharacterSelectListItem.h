#pragma once
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/data/CharacterId.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CharacterIcon.h"

namespace Orvik::Characters {

// One row of a character list: name, icon, level and role icon; greyed when the player can use
// the character neither as owner nor on trial, marked free to play while on trial and not owned.
class CharacterSelectListItem : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> characterName;
    Platform::Core::Ref<Icon::CharacterIcon> characterIcon;
    Platform::Core::Ref<Platform::UI::Text> levelText;
    Platform::Core::Ref<UI::AsyncSprite> roleIcon;
    Platform::Core::Ref<Platform::Core::GameObject> grayOut;
    Platform::Core::Ref<Platform::Core::GameObject> freePlayMark;
    Platform::Core::Ref<Platform::UI::Button> selectButton;
    // The frame of the remembered character; optional.
    Platform::Core::Ref<Platform::Core::GameObject> selectImage;

    CharacterSelectListItem() = default;
    CharacterSelectListItem(const CharacterSelectListItem& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    const ::Orvik::CharacterId& CharacterId() const { return characterId; }
    // On trial and not owned: the row carries the free-play mark.
    bool Trial() const { return trial; }
    // Icons load without being awaited; an invalid role icon key hides the role icon.
    void SetCharacter(const ::Orvik::CharacterId& id, const std::string& name, bool owned, bool trial, int level,
                      const Platform::Assets::AssetReference& roleIconAsset);

    void SetSelect(bool selected);
    void SetActive(bool active) { gameObject()->SetActive(active); }

    // The row's character on each click of its select button.
    Platform::Reactive::Observable<::Orvik::CharacterId> OnSelectButtonClicked() const { return onSelectButtonClicked; }

protected:
    void Awake() override;

private:
    ::Orvik::CharacterId characterId;
    bool trial = false;
    Platform::Reactive::Subject<::Orvik::CharacterId> onSelectButtonClicked;
};

}  // namespace Orvik::Characters
