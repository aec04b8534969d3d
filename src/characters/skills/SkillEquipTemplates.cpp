/*
 * Builds the skill equip screen as a widget tree with its view and presenter on the root, and
 * registers that builder under an address. Widgets are assigned to the view as they are made, and
 * the presenter comes last, when the view is ready to be handed to it. The installer placed on an
 * opening screen names the template by the same address constant, so the two must stay in step.
 */
#include "src/characters/skills/SkillEquipTemplates.h"

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/characters/SkillDetail.h"
#include "src/characters/SkillEquipInstaller.h"
#include "src/characters/SkillIcon.h"
#include "src/characters/skills/SkillEquipUIPresenter.h"
#include "src/characters/skills/SkillEquipUIView.h"
#include "src/characters/skills/SkillWidgetParts.h"
#include "src/home/menu/ScreenParts.h"

namespace Orvik::Characters {

using Home::ScreenParts;
using Platform::Core::GameObject;

std::shared_ptr<GameObject> SkillEquipTemplates::SkillEquipUITemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("SkillEquipUI", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* view = root->AddComponent<SkillEquipUIView>();
    view->fader = fader;
    ScreenParts::Label("Title", root.get(), "特殊能力", {600.0f, 60.0f}, {-560.0f, 440.0f});

    // The candidates, left; the template icon stays hidden inside the list.
    auto* content = ScreenParts::Node("Content", root.get(), {860.0f, 620.0f}, {-480.0f, 60.0f});
    view->contentRoot = content;
    auto* iconTemplate = SkillWidgetParts::Icon("SkillIconTemplate", content, {140.0f, 140.0f}, {});
    // SetOwnedSkills clones this icon under the same parent. While inactive it takes up no cell,
    // because the view's layout skips inactive children.
    iconTemplate->gameObject()->SetActive(false);
    view->skillIconTemplate = iconTemplate;
    auto* none = ScreenParts::Label("NotSpecialSkillText", root.get(), "所持している特殊能力がありません", {860.0f, 60.0f},
                                    {-480.0f, 60.0f});
    // SetOwnedSkills shows this text only when the list of owned skills is empty.
    none->gameObject()->SetActive(false);
    view->notSpecialSkillText = none;

    // The large description of the last tapped skill, right.
    auto* emptyDetail = ScreenParts::Label("EmptySkillDetailRoot", root.get(), "特殊能力を選択してください", {800.0f, 200.0f},
                                           {480.0f, 300.0f});
    view->emptySkillDetailRoot = emptyDetail->gameObject();
    // Occupies the same rectangle as the prompt above, so it starts hidden; OnSelectSkill swaps
    // the two.
    auto* detail = SkillWidgetParts::Detail("SkillDetail", root.get(), {800.0f, 200.0f}, {480.0f, 300.0f});
    detail->gameObject()->SetActive(false);
    view->skillDetail = detail;

    // The four slots under it.
    for (int k = 0; k < SkillEquipUIView::MaxSlotCount; ++k) {
        // Rows are 120 high at a pitch of 130, which leaves a gap of 10: slot 0 is at y 120, slot
        // 3 at 120 - 390 = -270.
        const Platform::Math::Vector2 position{480.0f, 120.0f - 130.0f * static_cast<float>(k)};
        SkillEquipUIView::SlotElement element;
        auto* empty = ScreenParts::Label("EmptySlot" + std::to_string(k), root.get(), "空き", {800.0f, 120.0f}, position);
        element.EmptySkillDetailRoot = empty->gameObject();
        auto* row = SkillWidgetParts::Detail("SlotSkill" + std::to_string(k), root.get(), {800.0f, 120.0f}, position);
        // The row lies exactly over the empty label; RefreshSkillSlotElements shows one of the
        // two.
        row->gameObject()->SetActive(false);
        element.SkillDetail = row;
        // The position in this vector is the slot index that the view pairs with the skill
        // entries.
        view->slotElements.push_back(element);
    }
    view->decideButton = SkillWidgetParts::Button("DecideButton", root.get(), "決定", {700.0f, -440.0f});
    view->cancelButton = SkillWidgetParts::Button("CancelButton", root.get(), "キャンセル", {300.0f, -440.0f});

    auto* presenter = root->AddComponent<SkillEquipUIPresenter>();
    presenter->view = view;
    return root;
}

SkillEquipInstaller* SkillEquipTemplates::PlaceInstallerOn(GameObject& go) {
    auto* installer = go.AddComponent<SkillEquipInstaller>();
    installer->skillEquipUITemplateAssetReference = Platform::Assets::AssetReference(SkillEquipUIAddress);
    return installer;
}

std::vector<std::string> SkillEquipTemplates::Addresses() { return {SkillEquipUIAddress}; }

void SkillEquipTemplates::Register() {
    // Registers a function that builds the template, not a template already built.
    Platform::Assets::TemplateRegistry::Register(SkillEquipUIAddress, [] { return SkillEquipUITemplate(); });
}

void SkillEquipTemplates::Unregister() { Platform::Assets::TemplateRegistry::Unregister(SkillEquipUIAddress); }

}  // namespace Orvik::Characters
