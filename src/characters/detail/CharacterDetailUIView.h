/*
 * Declares a screen component whose widget references are grouped into small structs, one per area
 * of the screen. Data goes in through the Set methods, which take master data, optional player
 * state or plain flags, and user input comes out through the On... streams, so a caller needs no
 * widget to follow clicks. Two accessors are the exception and hand out a widget and the panel
 * directly. The default constructor sets nothing, so the references come from authored data, and a
 * cloned instance has them redirected through RemapReferences.
 */
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "src/models/CharacterModel.h"
#include "src/models/SkillModel.h"
#include "src/models/SkillSlot.h"
#include "src/data/CharacterStatus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/characters/SkillIcon.h"
#include "src/characters/detail/CharacterDetailPanel.h"
#include "src/characters/detail/SurvivorTypeText.h"
#include "src/ui/AsyncSprite.h"

namespace Platform::UI {
class Button;
class Image;
class RawImage;
class Text;
class Toggle;
}  // namespace Platform::UI
namespace Orvik {
class StringTable;
}
namespace Orvik::MasterData {
class CharacterMasterData;
class CharacterSkinMasterData;
}  // namespace Orvik::MasterData
namespace Orvik::UI {
class AsyncSprite;
}

namespace Orvik::Characters {

class CharacterDetailPanel;
class SkillIcon;
class SurvivorTypeText;

// The character detail screen's widgets, filled from what the presenter reads; its events as streams.
class CharacterDetailUIView : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    // Code in this namespace finds UI:: as Orvik::UI, because lookup goes outwards from
    // Orvik::Characters. Platform widgets are therefore spelled Platform::UI, while
    // UI::AsyncSprite below is this program's own type.
    template <class T>
    using Ref = Platform::Core::Ref<T>;
    using GameObjects = std::vector<Ref<Platform::Core::GameObject>>;

    struct CharacterTab {
        Ref<Platform::UI::Toggle> Detail;
        Ref<Platform::UI::Toggle> SkillStairs;
        Ref<Platform::UI::Toggle> History;
    };
    struct CharacterProfile {
        Ref<Platform::UI::Text> Name;
        Ref<Platform::UI::Text> Job;
        Ref<Platform::UI::Text> Age;
        Ref<UI::AsyncSprite> RoleIcon;
        Ref<Platform::UI::Text> RoleName;
        Ref<UI::AsyncSprite> Icon;
        GameObjects Difficulty;
    };
    struct CharacterParameter {
        GameObjects Attack, Move, Search, Unlock, Recovery;
    };
    struct CharacterLevel {
        Ref<Platform::UI::Text> Level;
        Ref<Platform::UI::Image> Exp;
    };
    struct CharacterRelease {
        Ref<Platform::Core::GameObject> ReleaseObject;
        Ref<Platform::UI::Button> ReleaseButton;
    };
    struct CharacterAvatar {
        Ref<Platform::UI::Text> AvatarName;
        Ref<Platform::UI::RawImage> AvatarRenderImage;
        Ref<Platform::UI::Button> AvatarButton;
    };
    struct CharacterSelect {
        Ref<Platform::Core::GameObject> Root;
        Ref<Platform::UI::Button> Button;
    };
    // A slot with two faces, a skill icon and an empty icon, joined into a single stream so that a
    // subscriber need not know which of them is showing.
    struct ShareableSkillIcon {
        // The type is qualified because the member bears the same name; a plain SkillIcon would
        // change its meaning inside the struct, which C++ does not allow.
        Ref<Characters::SkillIcon> SkillIcon;
        Ref<Platform::UI::Button> EmptyIcon;
        // The skill icon's selection or the empty icon's click.
        Platform::Reactive::Observable<Platform::Reactive::Unit> OnClickAsObservable() const;
    };
    // The number of passive icons is not fixed here: both lists are as long as they were authored,
    // so code that walks them must go by their size.
    struct CharacterSkill {
        Ref<Characters::SkillIcon> UniqueActiveSkill;
        std::vector<Ref<Characters::SkillIcon>> UniquePassiveSkills;
        std::vector<ShareableSkillIcon> ShareablePassiveSkills;
    };

    // Authored.
    CharacterTab characterTab;
    CharacterProfile characterProfile;
    CharacterParameter characterParameter;
    CharacterLevel characterLevel;
    CharacterRelease characterRelease;
    CharacterAvatar characterAvatar;
    CharacterSelect characterSelect;
    CharacterSkill characterSkill;
    Ref<CharacterDetailPanel> characterDetailPanel;
    Ref<SurvivorTypeText> survivorTypeText;
    GameObjects backgroundItems;

    CharacterDetailUIView() = default;
    CharacterDetailUIView(const CharacterDetailUIView& other);
    // Copied references still name the source's objects until they are mapped to the clone's. A
    // new Ref field, also one inside a nested struct or a vector, has to be mapped here too, or a
    // clone would drive the original's widgets.
    void RemapReferences(const Platform::Core::CloneMap& map) override;
    void Inject(Platform::DI::DiContainer& container) override;

    // A tab's stream gives its current state on subscription, so an "on" tab fires at once.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDetailTabClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSkillStairsTabClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnHistoryTabClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnReleaseButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnAvatarButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSelectButtonClicked() const;
    // Carries a Unit, so a subscriber learns that a shareable slot was clicked but not which one.
    // The two unique skill streams below carry the SkillModel instead.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnShareableSkillButtonClicked() const;
    Platform::Reactive::Observable<SkillModel> OnUniqueActiveSkillButtonClicked() const;
    Platform::Reactive::Observable<SkillModel> OnUniquePassiveSkillButtonClicked() const;

    // Gives a plain pointer without ownership. It is null when the reference is empty, so callers
    // check it before use.
    Platform::UI::RawImage* AvatarRenderImage() const { return characterAvatar.AvatarRenderImage.get(); }
    CharacterDetailPanel* GetCharacterDetailPanel() const { return characterDetailPanel.get(); }

    // `model` and `status` may be absent.
    void SetCharacterData(const MasterData::CharacterMasterData& master, bool selectionMode, const std::optional<CharacterModel>& model,
                          const std::optional<SharedModels::CharacterStatus>& status, int nextLevelExp,
                          const MasterData::CharacterSkinMasterData* skin);
    void SetCharacterProfile(const MasterData::CharacterMasterData& master);
    void SetCharacterParameter(const MasterData::CharacterMasterData& master);
    void SetCharacterLevel(const std::optional<SharedModels::CharacterStatus>& status, int nextExp);
    // The skin is a pointer so that a character without one can be passed as null; the master data
    // elsewhere is a reference and must exist.
    void SetCharacterAvatar(const MasterData::CharacterSkinMasterData* skin);
    // Without a unique active skill its icon stays hidden.
    void SetCharacterSkill(const MasterData::CharacterMasterData& master, const std::optional<CharacterModel>& model);
    void SetSkillSlot(const SkillSlot& slot);
    void SetActiveTabs(bool active);
    void SetActiveOfReleaseButton(bool active);
    void SetBackgroundModels(bool active);

private:
    // Shared with its other holders and null after default construction, so nothing may read it
    // before it has been set.
    std::shared_ptr<StringTable> stringTable;
};

}  // namespace Orvik::Characters
