/*
 * Fills one row of a character list and reports clicks on it. SetCharacter stores the id and
 * writes the values into whichever widgets are set, while Awake ties the button to a subject once.
 * Since a click reads the id stored at that moment, a row can be refilled with another character
 * without subscribing again.
 */
#include "src/characters/CharacterSelectListItem.h"

#include "platform/reactive/Disposables.h"

namespace Orvik::Characters {

using Platform::Reactive::Unit;

// Takes over the widget references only: the id, the trial flag and the click subject start fresh,
// so the copy does not begin with the source's character. The references still name the source's
// widgets until RemapReferences replaces them, so a new widget field belongs in both places.
CharacterSelectListItem::CharacterSelectListItem(const CharacterSelectListItem& other)
    : Behaviour(other),
      characterName(other.characterName),
      characterIcon(other.characterIcon),
      levelText(other.levelText),
      roleIcon(other.roleIcon),
      grayOut(other.grayOut),
      freePlayMark(other.freePlayMark),
      selectButton(other.selectButton),
      selectImage(other.selectImage) {}

void CharacterSelectListItem::RemapReferences(const Platform::Core::CloneMap& map) {
    characterName = map.Map(characterName.get());
    characterIcon = map.Map(characterIcon.get());
    levelText = map.Map(levelText.get());
    roleIcon = map.Map(roleIcon.get());
    grayOut = map.Map(grayOut.get());
    freePlayMark = map.Map(freePlayMark.get());
    selectButton = map.Map(selectButton.get());
    selectImage = map.Map(selectImage.get());
}

void CharacterSelectListItem::SetSelect(bool selected) {
    if (auto* frame = selectImage.get()) frame->SetActive(selected);
}

void CharacterSelectListItem::Awake() {
    auto* button = selectButton.get();
    if (!button) return;
    Platform::Core::Ref<CharacterSelectListItem> self(this);
    auto clicked = onSelectButtonClicked;
    Platform::Reactive::AddTo(button->OnClickAsObservable().Subscribe([self, clicked](const Unit&) {
                                  // The row is looked up again at each click, and nothing is
                                  // emitted once it is gone.
                                  if (auto* row = self.get()) clicked.OnNext(row->characterId);
                              }),
                              this);
}

void CharacterSelectListItem::SetCharacter(const ::Orvik::CharacterId& id, const std::string& name, bool owned, bool trial, int level,
                                           const Platform::Assets::AssetReference& roleIconAsset) {
    characterId = id;
    if (auto* text = characterName.get()) text->SetText(name);
    if (auto* text = levelText.get()) text->SetText(std::to_string(level));
    if (auto* icon = characterIcon.get()) icon->SetCharacter(id.ToString()).Forget();
    if (auto* icon = roleIcon.get()) {
        const bool valid = roleIconAsset.RuntimeKeyIsValid();
        icon->gameObject()->SetActive(valid);
        if (valid) icon->Show(roleIconAsset).Forget();
    }
    // Neither owned nor on trial greys the row; trial alone shows the free-play mark instead;
    // owned and on trial together shows neither.
    if (auto* mark = grayOut.get()) mark->SetActive(!owned && !trial);
    this->trial = trial && !owned;
    if (auto* mark = freePlayMark.get()) mark->SetActive(this->trial);
}

}  // namespace Orvik::Characters
