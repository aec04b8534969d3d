/*
 * Fills one row from a skin model and reports taps on it by skin id. SetCharacter comes first: it
 * stores the model that SetSetting and the tap handler read, and it clears the selection mark.
 * SetSelect and SetSetting then lay their marks over that state.
 */
#include "src/characters/skins/CharacterSkinListSelectItem.h"

#include "platform/core/Debug.h"
#include "platform/reactive/Disposables.h"

namespace Orvik::Characters {

using Platform::Reactive::Unit;

// The model, the setting flag and the click subject are left at their defaults, so a clone has its
// own taps and no skin until SetCharacter runs.
CharacterSkinListSelectItem::CharacterSkinListSelectItem(const CharacterSkinListSelectItem& other)
    : Behaviour(other),
      selectButton(other.selectButton),
      displayNameText(other.displayNameText),
      grayImage(other.grayImage),
      selectImage(other.selectImage),
      statusTextBg(other.statusTextBg),
      statusText(other.statusText),
      characterSkinIcon(other.characterSkinIcon),
      backgroundMap(other.backgroundMap) {}

void CharacterSkinListSelectItem::RemapReferences(const Platform::Core::CloneMap& map) {
    selectButton = map.Map(selectButton.get());
    displayNameText = map.Map(displayNameText.get());
    grayImage = map.Map(grayImage.get());
    selectImage = map.Map(selectImage.get());
    statusTextBg = map.Map(statusTextBg.get());
    statusText = map.Map(statusText.get());
    characterSkinIcon = map.Map(characterSkinIcon.get());
    for (auto& [type, image] : backgroundMap) image = map.Map(image.get());
}

void CharacterSkinListSelectItem::Awake() {
    auto* button = selectButton.get();
    if (!button) return;
    Platform::Core::Ref<CharacterSkinListSelectItem> self(this);
    auto clicked = onSelectButtonClicked;
    Platform::Reactive::AddTo(button->OnClickAsObservable().Subscribe([self, clicked](const Unit&) {
                                  // The model is read at the moment of the tap, so a row
                                  // subscribed before SetCharacter still reports the skin it was
                                  // given later.
                                  if (auto* row = self.get()) clicked.OnNext(row->model.SkinId);
                              }),
                              this);
}

void CharacterSkinListSelectItem::SetCharacter(const ::Orvik::Characters::SkinListItemModel& skinListItemModel) {
    model = skinListItemModel;
    if (auto* text = displayNameText.get()) text->SetText(model.DisplayName);
    if (auto* go = grayImage.get()) go->SetActive(!model.IsActive);
    if (auto* icon = characterSkinIcon.get()) icon->SetSkin(model.SkinId.ToString()).Forget();
    if (auto* go = selectImage.get()) go->SetActive(false);
    if (auto* text = statusText.get()) text->SetText(model.IsActive ? "" : NotOwnedText);
    if (auto* go = statusTextBg.get()) go->SetActive(!model.IsActive);
    const auto background = backgroundMap.find(model.BackgroundType);
    if (background == backgroundMap.end()) {
        Platform::Core::Debug::LogError("BackgroundType " + model.BackgroundType + " not found", this);
    } else if (auto* go = background->second.get()) {
        // The template leaves its backgrounds inactive, so only the matching one has to be turned
        // on.
        go->SetActive(true);
    }
}

void CharacterSkinListSelectItem::SetSelect(bool isSelect) {
    // The selected row cannot be tapped again, which keeps it from asking for the same preview
    // twice.
    if (auto* button = selectButton.get()) button->SetInteractable(!isSelect);
    if (auto* go = selectImage.get()) go->SetActive(isSelect);
}

void CharacterSkinListSelectItem::SetSetting(bool value) {
    isSetting = value;
    if (value) {
        if (auto* text = statusText.get()) text->SetText(SettingText);
    }
    if (model.IsActive) {
        if (auto* go = statusTextBg.get()) go->SetActive(value);
    }
}

}  // namespace Orvik::Characters
