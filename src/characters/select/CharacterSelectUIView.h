#pragma once
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/data/CharacterId.h"
#include "src/characters/CharacterSelectListItem.h"
#include "src/ui/OrvikToggleGroup.h"
#include "src/ui/RectTransformOverlapObserver.h"

namespace Orvik::UI {
class OrvikToggleGroup;
class RectTransformOverlapObserver;
}  // namespace Orvik::UI

namespace Orvik::Characters {

class CharacterSelectListItem;

// The character list's widgets: a role tab, a scrolling row of entries and the marks at either side
// that point to trial characters scrolled out of view.
class CharacterSelectUIView : public Platform::Core::Behaviour {
public:
    static constexpr const char* SurvivorTabId = "Survivor";
    static constexpr const char* KillerTabId = "Killer";

    // Authored.
    Platform::Core::Ref<CharacterSelectListItem> characterSelectListItem;
    Platform::Core::Ref<Platform::Core::Transform> characterListContentRoot;
    Platform::Core::Ref<UI::OrvikToggleGroup> roleTab;
    Platform::Core::Ref<UI::RectTransformOverlapObserver> rectTransformOverlapObserver;
    Platform::Core::Ref<Platform::Core::GameObject> freePlayCharacterOnRightSideIcon;
    Platform::Core::Ref<Platform::Core::GameObject> freePlayCharacterOnLeftSideIcon;

    CharacterSelectUIView() = default;
    // A copy takes the authored fields; its entries and its click stream are its own.
    CharacterSelectUIView(const CharacterSelectUIView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void EnableRoleTab(bool enabled);
    // The ids of newly chosen role tabs.
    Platform::Reactive::Observable<std::string> OnRoleChanged() const;
    Platform::Reactive::Observable<CharacterId> OnElementClicked() const { return onClickElement; }
    void RemoveAll();
    void AddCharacterItem(const CharacterId& id, const std::string& characterName, bool owned, bool trial, int level,
                          const Platform::Assets::AssetReference& rollIconAsset);
    // Frames the entry of that character only.
    void SelectCharacter(const CharacterId& id);

    const std::vector<Platform::Core::Ref<CharacterSelectListItem>>& CharacterListItems() const { return characterListItems; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<Platform::Core::Ref<CharacterSelectListItem>> characterListItems;
    Platform::Reactive::Subject<CharacterId> onClickElement;
};

}  // namespace Orvik::Characters
