/*
 * Builds the skill detail popup in code and registers its builder under an asset address. The
 * popup frame supplies the backdrop, title and message, and a detail row with a skill icon is
 * added on its panel. The components are then linked by hand, from the sprite up to the toast, in
 * place of references set in an editor.
 */
#include "src/characters/SkillTemplates.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/characters/SkillDetail.h"
#include "src/characters/SkillIcon.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/SkillDetailToast.h"

namespace Orvik::Characters {

using Platform::Core::GameObject;

namespace {

// Creates a child with a RectTransform, centred on its anchor offset of zero unless a position is
// given. The parent must not be null, as its transform is read at once.
GameObject* Node(const char* name, GameObject* parent, Platform::Math::Vector2 size, Platform::Math::Vector2 position = {}) {
    auto* go = GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<Platform::UI::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

}  // namespace

UI::UITemplates::Template SkillTemplates::SkillDetailToastTemplate() {
    GameObject* panel = nullptr;
    auto root = UI::UITemplates::PopupFrameTemplate("SkillDetailToast", &panel);
    auto* toast = root->AddComponent<UI::SkillDetailToast>();
    toast->fader = root->GetComponent<UI::FadeBehaviour>();
    auto* backdrop = root->GetComponent<Platform::UI::Image>();
    auto* button = root->AddComponent<Platform::UI::Button>();
    // The button sits on the root and uses the frame's backdrop as its graphic, so the popup needs
    // no extra object for closing.
    button->SetTargetGraphic(backdrop);
    toast->backgroundButton = button;

    auto* row = Node("SkillDetail", panel, {900.0f, 480.0f});
    // The row's own button and select frame stay unset, as does the icon's select button: OnSelect
    // yields nothing on either, and Select and UnSelect do nothing.
    auto* detail = row->AddComponent<SkillDetail>();
    // The title and message belong to the frame's panel, not to the row. Both lookups are used
    // unchecked, so PopupFrameTemplate must keep children with exactly these names.
    detail->title = panel->transform()->Find("Title")->gameObject()->GetComponent<Platform::UI::Text>();
    detail->detail = panel->transform()->Find("Message")->gameObject()->GetComponent<Platform::UI::Text>();
    detail->skillType = Node("SkillType", row, {300.0f, 60.0f}, {250.0f, 200.0f})->AddComponent<Platform::UI::Text>();
    auto* iconObject = Node("SkillIcon", row, {160.0f, 160.0f}, {-360.0f, 120.0f});
    auto* icon = iconObject->AddComponent<SkillIcon>();
    auto* image = iconObject->AddComponent<Platform::UI::Image>();
    auto* sprite = iconObject->AddComponent<UI::AsyncSprite>();
    // AsyncSprite draws into the image on the same object, and SkillIcon reaches that image only
    // through the sprite.
    sprite->icon = image;
    icon->iconImage = sprite;
    // The text hangs under a root of its own so that the ShowSkillLevel flag can hide the whole
    // level display.
    auto* levelRoot = Node("SkillLevelRoot", iconObject, {120.0f, 40.0f}, {0.0f, -70.0f});
    icon->skillLevelRoot = levelRoot;
    icon->skillLevel = Node("SkillLevel", levelRoot, {120.0f, 40.0f})->AddComponent<Platform::UI::Text>();
    // The overlays of the icon's flags; the grey-out, badge and frame are hidden when the icon wakes.
    auto overlay = [&](const char* name) {
        auto* go = Node(name, iconObject, {160.0f, 160.0f});
        // The overlays cover the full icon, so they are kept from catching taps meant for what
        // lies beneath.
        go->AddComponent<Platform::UI::Image>()->raycastTarget = false;
        return go;
    };
    icon->grayImage = overlay("GrayImage");
    icon->noticeBadgeImage = overlay("NoticeBadge");
    icon->selectFrame = overlay("SelectFrame");
    icon->groundAnimation = overlay("GroundAnimation");
    // SkillIcon::Awake does not hide the highlight, so it is switched off here; otherwise it would
    // show until a view model carried a Highlight value.
    icon->groundAnimation->SetActive(false);
    detail->icon = icon;
    toast->skillDetail = detail;
    return root;
}

void SkillTemplates::Register() {
    // Hands over a builder rather than a finished popup, so each call of it makes a separate
    // object tree.
    Platform::Assets::TemplateRegistry::Register(SkillDetailToastAddress, [] { return SkillDetailToastTemplate(); });
}

}  // namespace Orvik::Characters
