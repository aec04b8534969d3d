#pragma once
#include <optional>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Text.h"
#include "src/characters/SkillDetail.h"
#include "src/characters/SkillIcon.h"
#include "src/models/SkillSlot.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/OrvikButton.h"

namespace Orvik::Characters {

// The skill equip screen's widgets and editing rules: the candidates, the four slots and the
// large description of the last tapped skill.
class SkillEquipUIView : public Platform::Core::Behaviour {
public:
    // One slot's widgets.
    struct SlotElement {
        Platform::Core::Ref<Platform::Core::GameObject> EmptySkillDetailRoot;
        Platform::Core::Ref<Characters::SkillDetail> SkillDetail;
    };

    static constexpr int MaxSlotCount = SkillSlot::MaxSlotCount;

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<SkillIcon> skillIconTemplate;
    Platform::Core::Ref<Platform::Core::GameObject> contentRoot;
    Platform::Core::Ref<Platform::Core::GameObject> emptySkillDetailRoot;
    Platform::Core::Ref<Characters::SkillDetail> skillDetail;
    std::vector<SlotElement> slotElements;
    Platform::Core::Ref<UI::OrvikButton> decideButton;
    Platform::Core::Ref<UI::OrvikButton> cancelButton;
    Platform::Core::Ref<Platform::UI::Text> notSpecialSkillText;

    SkillEquipUIView() = default;
    // A copy takes the authored fields; icons, slots and streams are its own.
    SkillEquipUIView(const SkillEquipUIView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Builds the screen once: the working slot starts as `skillSlot` (brought to four entries).
    void SetOwnedSkills(const std::vector<SkillModel>& skills, const SkillSlot& skillSlot);
    // The working slot at each decide that changed it.
    Platform::Reactive::Observable<SkillSlot> OnSlotChanged() const { return onSlotChanged; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCancel() const { return onCancel; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClose() const { return onClose; }
    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();
    bool IsChangedSlot() const;
    // A tap on a candidate or on a filled slot: toggles it in the working slot and describes it.
    void OnSelectSkill(const SkillModel& skill);

    const std::vector<Platform::Core::Ref<SkillIcon>>& SkillIcons() const { return skillIcons; }
    const std::optional<SkillSlot>& WorkingSlot() const { return skillSlot; }

private:
    void SortEquippedSkillsFirst();
    void RefreshSkillSlotElements();
    void RefreshSkillFrame();
    void SubscribeTransitionButtons();
    bool Holds(const SkillModel& skill) const;

    std::vector<Platform::Core::Ref<SkillIcon>> skillIcons;
    std::optional<SkillSlot> skillSlot;
    std::optional<SkillSlot> originalSkillSlot;
    Platform::Reactive::Subject<SkillSlot> onSlotChanged;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onCancel;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onClose;
};

}  // namespace Orvik::Characters
