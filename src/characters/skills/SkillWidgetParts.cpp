/*
 * Builds the skill widgets in code, as nodes under a given parent with their components, pictures
 * and labels wired together. The larger builders reuse the smaller ones, so a change to the icon
 * also reaches the detail row, and a change to the button or point display reaches the stepper. No
 * skill data is set here; the caller fills the returned widget.
 */
#include "src/characters/skills/SkillWidgetParts.h"

#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/characters/SkillDetail.h"
#include "src/characters/SkillIcon.h"
#include "src/characters/skills/NeedSkillPoint.h"
#include "src/characters/skills/SkillLevelStepper.h"
#include "src/home/menu/ScreenParts.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::Characters {

using Home::ScreenParts;
using Platform::Core::GameObject;
using Platform::Math::Color;

SkillIcon* SkillWidgetParts::Icon(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    auto* go = ScreenParts::Node(name, parent, size, position);
    auto* icon = go->AddComponent<SkillIcon>();
    auto* image = go->AddComponent<Platform::UI::Image>();
    auto* sprite = go->AddComponent<UI::AsyncSprite>();
    // One Image is shared: the async sprite has it as its target and the button as its graphic, so
    // the tap area is the picture itself.
    sprite->icon = image;
    icon->iconImage = sprite;
    auto* button = go->AddComponent<Platform::UI::Button>();
    button->SetTargetGraphic(image);
    icon->selectButton = button;
    // An overlay is as large as the icon, so with raycasts left on it would take the taps meant
    // for the button's picture.
    auto overlay = [&](const char* overlayName, Color color) {
        auto* o = ScreenParts::Node(overlayName, go, size);
        auto* i = o->AddComponent<Platform::UI::Image>();
        i->color = color;
        i->raycastTarget = false;
        return o;
    };
    // Hidden as authored; the icon hides the grey-out, badge and frame again when it wakes.
    icon->groundAnimation = overlay("GroundAnimation", Color(1.0f, 0.9f, 0.4f, 0.5f));
    icon->groundAnimation->SetActive(false);
    icon->grayImage = overlay("GrayImage", Color(0.2f, 0.2f, 0.2f, 0.7f));
    icon->selectFrame = overlay("SelectFrame", Color(1.0f, 0.8f, 0.2f, 0.6f));
    // Sits inside the corner: on a 140 by 140 icon the centre is (58, 58), and the 24-unit badge
    // reaches from 46 to 70, the icon's edge.
    icon->noticeBadgeImage = ScreenParts::Node("NoticeBadge", go, {24.0f, 24.0f}, {size.x / 2.0f - 12.0f, size.y / 2.0f - 12.0f});
    icon->noticeBadgeImage->AddComponent<Platform::UI::Image>()->raycastTarget = false;
    // A 32-unit strip along the lower edge: for a height of 140 its centre is -54, covering -70 to
    // -38.
    auto* levelRoot = ScreenParts::Node("SkillLevelRoot", go, {size.x, 32.0f}, {0.0f, -size.y / 2.0f + 16.0f});
    icon->skillLevelRoot = levelRoot;
    auto* level = ScreenParts::Label("SkillLevel", levelRoot, "", {size.x, 32.0f}, {});
    level->raycastTarget = false;
    icon->skillLevel = level;
    icon->levelMaxTextColor = Color(1.0f, 0.8f, 0.2f, 1.0f);
    auto* effect = overlay("UnlockAnimation", Color(1.0f, 1.0f, 1.0f, 0.8f));
    effect->SetActive(false);
    icon->unlockAnimationTemplate = effect;
    return icon;
}

SkillDetail* SkillWidgetParts::Detail(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    auto* go = ScreenParts::Node(name, parent, size, position);
    auto* detail = go->AddComponent<SkillDetail>();
    auto* background = go->AddComponent<Platform::UI::Image>();
    background->color = Color(0.1f, 0.1f, 0.15f, 0.8f);
    auto* button = go->AddComponent<UI::OrvikButton>();
    button->SetTargetGraphic(background);
    detail->button = button;
    // A 700 by 180 row gives an icon of 160 centred at -260, covering -340 to -180. The text is
    // then 500 wide around 90, from -160 to 340, which leaves 20 units after the icon and 10 at
    // the right edge.
    const float iconSize = size.y - 20.0f;
    detail->icon = Icon("SkillIcon", go, {iconSize, iconSize}, {-size.x / 2.0f + iconSize / 2.0f + 10.0f, 0.0f});
    const float textWidth = size.x - iconSize - 40.0f;
    const float textX = (iconSize + 20.0f) / 2.0f;
    detail->title = ScreenParts::Label("Title", go, "", {textWidth, 40.0f}, {textX, size.y / 2.0f - 25.0f});
    detail->skillType = ScreenParts::Label("SkillType", go, "", {textWidth, 30.0f}, {textX, size.y / 2.0f - 60.0f});
    detail->detail = ScreenParts::Label("Detail", go, "", {textWidth, size.y - 90.0f}, {textX, -30.0f});
    for (auto* text : {detail->title.get(), detail->skillType.get(), detail->detail.get()}) text->raycastTarget = false;
    auto* frame = ScreenParts::Node("SelectFrame", go, size);
    auto* frameImage = frame->AddComponent<Platform::UI::Image>();
    frameImage->color = Color(1.0f, 0.8f, 0.2f, 0.3f);
    frameImage->raycastTarget = false;
    frame->SetActive(false);
    detail->selectFrame = frame;
    return detail;
}

NeedSkillPoint* SkillWidgetParts::NeedPoint(const std::string& name, GameObject* parent, Vector2 position) {
    auto* go = ScreenParts::Node(name, parent, {200.0f, 50.0f}, position);
    auto* need = go->AddComponent<NeedSkillPoint>();
    need->text = ScreenParts::Label("Text", go, "0", {200.0f, 50.0f}, {});
    need->alertColor = Color(1.0f, 0.3f, 0.3f, 1.0f);
    return need;
}

SkillLevelStepper* SkillWidgetParts::Stepper(const std::string& name, GameObject* parent, Vector2 position) {
    auto* go = ScreenParts::Node(name, parent, {600.0f, 120.0f}, position);
    auto* stepper = go->AddComponent<SkillLevelStepper>();
    // Buttons centred 240 to either side end at 290, inside the node's half width of 300; the
    // level labels at 120 lie between them.
    stepper->levelDown = Button("LevelDown", go, "-", {-240.0f, 0.0f}, {100.0f, 100.0f});
    stepper->beforeLevel = ScreenParts::Label("BeforeLevel", go, "", {100.0f, 50.0f}, {-120.0f, 20.0f});
    stepper->afterLevel = ScreenParts::Label("AfterLevel", go, "", {100.0f, 50.0f}, {120.0f, 20.0f});
    stepper->levelUp = Button("LevelUp", go, "+", {240.0f, 0.0f}, {100.0f, 100.0f});
    stepper->needSkillPoint = NeedPoint("NeedSkillPoint", go, {0.0f, -30.0f});
    return stepper;
}

UI::OrvikButton* SkillWidgetParts::Button(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position,
                                          Vector2 size) {
    auto* go = ScreenParts::Node(name, parent, size, position);
    auto* button = go->AddComponent<UI::OrvikButton>();
    button->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    // An empty caption makes no label. Otherwise the text keeps 10 units free on either side, 300
    // of the default 320.
    if (!caption.empty()) ScreenParts::Label("Text", go, caption, {size.x - 20.0f, 40.0f}, {})->raycastTarget = false;
    return button;
}

}  // namespace Orvik::Characters
