#pragma once
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/characters/skins/SkinListItemModel.h"
#include "src/ui/CharacterSkinIcon.h"

namespace Orvik::Characters {

// One row of the skin list: name, icon and background; greyed with "未所持" when it cannot be
// worn, "設定中" while equipped, marked while selected.
class CharacterSkinListSelectItem : public Platform::Core::Behaviour {
public:
    static constexpr const char* NotOwnedText = "未所持";
    static constexpr const char* SettingText = "設定中";

    // Authored.
    Platform::Core::Ref<Platform::UI::Button> selectButton;
    Platform::Core::Ref<Platform::UI::Text> displayNameText;
    Platform::Core::Ref<Platform::Core::GameObject> grayImage;
    Platform::Core::Ref<Platform::Core::GameObject> selectImage;
    Platform::Core::Ref<Platform::Core::GameObject> statusTextBg;
    Platform::Core::Ref<Platform::UI::Text> statusText;
    Platform::Core::Ref<Icon::CharacterSkinIcon> characterSkinIcon;
    // Background type name to the row's image for it.
    std::map<std::string, Platform::Core::Ref<Platform::Core::GameObject>> backgroundMap;

    CharacterSkinListSelectItem() = default;
    CharacterSkinListSelectItem(const CharacterSkinListSelectItem& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    const ::Orvik::Characters::SkinListItemModel& SkinListItemModel() const { return model; }
    bool IsSetting() const { return isSetting; }

    // The row's skin on each tap.
    Platform::Reactive::Observable<CharacterSkinId> OnSelectButtonClicked() const { return onSelectButtonClicked; }

    // The icon loads without being awaited.
    void SetCharacter(const ::Orvik::Characters::SkinListItemModel& skinListItemModel);
    void SetSelect(bool isSelect);
    // A greyed row keeps its status background with "未所持".
    void SetSetting(bool isSetting);

protected:
    void Awake() override;

private:
    ::Orvik::Characters::SkinListItemModel model;
    bool isSetting = false;
    Platform::Reactive::Subject<CharacterSkinId> onSelectButtonClicked;
};

}  // namespace Orvik::Characters
