/*
 * Defines the on-screen pad of each layout as a table of bindings and turns a table into widgets.
 * Register hands the registry one factory per address; a factory runs BuildLayout, which finds the
 * table and lets BuildButtons create the buttons and, in the same pass, the input mapping that
 * feeds them. The spectator's table has no address and is reached through SpectatorBindings.
 * KeysText prints the same tables, so text and pad cannot drift apart.
 */
#include "src/battle/hud/input/VirtualPadTemplates.h"

#include <map>
#include <utility>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/InGameProgressView.h"
#include "src/battle/hud/input/InGameCurrentItemButtonView.h"
#include "src/battle/hud/input/InGameInputButtonsView.h"
#include "src/battle/hud/input/InGameMainButton.h"
#include "src/battle/hud/input/InGameSkillButton.h"
#include "src/battle/hud/input/InputMapping.h"
#include "src/battle/hud/input/MimicButton.h"
#include "src/battle/hud/input/VirtualButton.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeLook.h"

namespace Orvik::Battle {

namespace {

using Platform::Core::GameObject;
using Platform::Math::Vector2;
using A = ButtonActionType;
using I = UI::Input::ButtonInteractionType;
using Binding = VirtualPadTemplates::Binding;

// Each layout's first path of an action is a control of the virtual pad no other action of that
// layout writes, so two on-screen buttons never press each other's action. The skill is held, not
// pressed: its holder looks for the press once a frame, and a press of one tick can fall between
// two looks when a frame runs two ticks. WASD moves (the input
// view reads it), the arrows and the pad's cross move the cursors.
const std::vector<Binding> SurvivorBindings = {
    {A::Jump, I::OnPress, "<Gamepad>/buttonSouth", "<Keyboard>/space", nullptr, "ジャンプ"},
    {A::Attack, I::Hold, "<Gamepad>/rightTrigger", "<Keyboard>/f", nullptr, "攻撃"},
    {A::Focus, I::Hold, "<Gamepad>/leftTrigger", "<Keyboard>/v", "<Mouse>/rightButton", "エイム"},
    {A::Contextual, I::Hold, "<Gamepad>/buttonWest", "<Keyboard>/e", nullptr, "アクション"},
    {A::Skill, I::Hold, "<Gamepad>/buttonNorth", "<Keyboard>/q", nullptr, "スキル"},
    {A::Movement, I::OnPress, "<Gamepad>/leftStickPress", "<Keyboard>/leftCtrl", nullptr, "しゃがむ"},
    {A::Inventory, I::OnPress, "<Gamepad>/select", "<Keyboard>/tab", nullptr, "持ち物"},
    {A::Close, I::OnPress, "<Gamepad>/buttonEast", "<Keyboard>/x", nullptr, "閉じる"},
    {A::DropItem, I::OnPress, "<Gamepad>/leftShoulder", "<Keyboard>/g", nullptr, "捨てる"},
    {A::BehindLook, I::Hold, "<Gamepad>/rightStickPress", "<Keyboard>/b", "<Mouse>/middleButton", "後ろを見る"},
    {A::Call, I::OnPress, "<Gamepad>/rightShoulder", "<Keyboard>/c", nullptr, "呼ぶ"},
    {A::LeftCursorMove, I::OnPress, "<Gamepad>/dpad/left", "<Keyboard>/leftArrow", nullptr, "←"},
    {A::UpCursorMove, I::OnPress, "<Gamepad>/dpad/up", "<Keyboard>/upArrow", nullptr, "↑"},
    {A::DownCursorMove, I::OnPress, "<Gamepad>/dpad/down", "<Keyboard>/downArrow", nullptr, "↓"},
    {A::RightCursorMove, I::OnPress, "<Gamepad>/dpad/right", "<Keyboard>/rightArrow", nullptr, "→"},
};

// Down: the dying skill, the call for help, and the contextual press that opens the spectator.
const std::vector<Binding> DyingBindings = {
    {A::Skill, I::Hold, "<Gamepad>/buttonNorth", "<Keyboard>/q", nullptr, "スキル"},
    {A::Call, I::OnPress, "<Gamepad>/rightShoulder", "<Keyboard>/c", nullptr, "呼ぶ"},
    {A::Contextual, I::Hold, "<Gamepad>/buttonWest", "<Keyboard>/e", nullptr, "観戦"},
    {A::BehindLook, I::Hold, "<Gamepad>/rightStickPress", "<Keyboard>/b", "<Mouse>/middleButton", "後ろを見る"},
};

// Possess, Immortal and Mimic sit on other controls than the releases in the layouts below: Mimic
// is on dpad/up and n, ReleaseMimic on dpad/down and u. A key still held when the layout changes
// therefore does not undo the change.
const std::vector<Binding> KillerBindings = {
    {A::Jump, I::OnPress, "<Gamepad>/buttonSouth", "<Keyboard>/space", nullptr, "ジャンプ"},
    {A::Attack, I::Hold, "<Gamepad>/rightTrigger", "<Keyboard>/f", nullptr, "攻撃"},
    {A::Focus, I::Hold, "<Gamepad>/leftTrigger", "<Keyboard>/v", "<Mouse>/rightButton", "エイム"},
    {A::Contextual, I::Hold, "<Gamepad>/buttonWest", "<Keyboard>/e", nullptr, "アクション"},
    {A::Skill, I::Hold, "<Gamepad>/buttonNorth", "<Keyboard>/q", nullptr, "スキル"},
    {A::Sensing, I::OnPress, "<Gamepad>/leftShoulder", "<Keyboard>/r", nullptr, "感知"},
    {A::Possess, I::OnPress, "<Gamepad>/buttonEast", "<Keyboard>/t", nullptr, "憑依"},
    {A::Immortal, I::OnPress, "<Gamepad>/rightShoulder", "<Keyboard>/z", nullptr, "変身"},
    {A::Mimic, I::OnPress, "<Gamepad>/dpad/up", "<Keyboard>/n", nullptr, "擬態"},
    {A::BehindLook, I::Hold, "<Gamepad>/rightStickPress", "<Keyboard>/b", "<Mouse>/middleButton", "後ろを見る"},
};

// The killer dressed as a survivor: it walks and sneaks like one until it turns on them.
const std::vector<Binding> KillerOnMimicBindings = {
    {A::Jump, I::OnPress, "<Gamepad>/buttonSouth", "<Keyboard>/space", nullptr, "ジャンプ"},
    {A::Attack, I::Hold, "<Gamepad>/rightTrigger", "<Keyboard>/f", nullptr, "攻撃"},
    {A::Offensive, I::OnPress, "<Gamepad>/buttonEast", "<Keyboard>/o", nullptr, "正体を現す"},
    {A::ReleaseMimic, I::OnPress, "<Gamepad>/dpad/down", "<Keyboard>/u", nullptr, "擬態解除"},
    {A::Movement, I::OnPress, "<Gamepad>/leftStickPress", "<Keyboard>/leftCtrl", nullptr, "しゃがむ"},
    {A::Contextual, I::Hold, "<Gamepad>/buttonWest", "<Keyboard>/e", nullptr, "アクション"},
    {A::BehindLook, I::Hold, "<Gamepad>/rightStickPress", "<Keyboard>/b", "<Mouse>/middleButton", "後ろを見る"},
};

// Five of the killer's bindings unchanged, plus the release. It shares dpad/down with the other
// two releases, which works because paths need to be unique only within one layout.
const std::vector<Binding> ImmortalKillerBindings = {
    {A::Jump, I::OnPress, "<Gamepad>/buttonSouth", "<Keyboard>/space", nullptr, "ジャンプ"},
    {A::Attack, I::Hold, "<Gamepad>/rightTrigger", "<Keyboard>/f", nullptr, "攻撃"},
    {A::Skill, I::Hold, "<Gamepad>/buttonNorth", "<Keyboard>/q", nullptr, "スキル"},
    {A::Sensing, I::OnPress, "<Gamepad>/leftShoulder", "<Keyboard>/r", nullptr, "感知"},
    {A::ReleaseImmortal, I::OnPress, "<Gamepad>/dpad/down", "<Keyboard>/x", nullptr, "変身解除"},
    {A::BehindLook, I::Hold, "<Gamepad>/rightStickPress", "<Keyboard>/b", "<Mouse>/middleButton", "後ろを見る"},
};

// A possessed mob: walkers jump, floaters rise and fall; the release has a key of its own so the
// key that possessed, still held when this layout comes, does not release at once.
const std::vector<Binding> MobBindings = {
    {A::Jump, I::OnPress, "<Gamepad>/buttonSouth", "<Keyboard>/space", nullptr, "ジャンプ"},
    {A::Attack, I::Hold, "<Gamepad>/rightTrigger", "<Keyboard>/f", nullptr, "攻撃"},
    {A::Rise, I::Hold, "<Gamepad>/rightShoulder", "<Keyboard>/leftShift", nullptr, "上昇"},
    {A::Fall, I::Hold, "<Gamepad>/leftShoulder", "<Keyboard>/leftCtrl", nullptr, "下降"},
    {A::ReleasePossession, I::OnPress, "<Gamepad>/dpad/down", "<Keyboard>/y", nullptr, "憑依解除"},
    {A::BehindLook, I::Hold, "<Gamepad>/rightStickPress", "<Keyboard>/b", "<Mouse>/middleButton", "後ろを見る"},
};

// While it is shown the spectator's mapping is the only one, so it carries what a downed player
// still does: the dying skill, the call, and the contextual press that ends watching.
const std::vector<Binding> WatcherBindings = {
    {A::LeftCursorMove, I::OnPress, "<Gamepad>/dpad/left", "<Keyboard>/leftArrow", nullptr, "←"},
    {A::RightCursorMove, I::OnPress, "<Gamepad>/dpad/right", "<Keyboard>/rightArrow", nullptr, "→"},
    {A::Skill, I::Hold, "<Gamepad>/buttonNorth", "<Keyboard>/q", nullptr, "スキル"},
    {A::Contextual, I::Hold, "<Gamepad>/buttonWest", "<Keyboard>/e", nullptr, "観戦終了"},
    {A::Call, I::OnPress, "<Gamepad>/rightShoulder", "<Keyboard>/c", nullptr, "呼ぶ"},
};

// Points at the tables rather than copying them, because BuildButtons recognises the dying table
// by its address. The order here is also the order of Addresses and KeysText. A new layout needs
// an entry here to be registered and listed.
const std::vector<std::pair<const char*, const std::vector<Binding>*>> Layouts = {
    {VirtualPadTemplates::Survivor, &SurvivorBindings},
    {VirtualPadTemplates::Dying, &DyingBindings},
    {VirtualPadTemplates::Killer, &KillerBindings},
    {VirtualPadTemplates::KillerOnMimic, &KillerOnMimicBindings},
    {VirtualPadTemplates::ImmortalKiller, &ImmortalKillerBindings},
    {VirtualPadTemplates::Mob, &MobBindings},
};

// The action's name as the code spells it.
const char* PadActionName(ButtonActionType action) {
    // KeysText prints these names, so an action that is put in a table without a case here shows
    // up as "None".
    switch (action) {
        case A::Jump: return "Jump";
        case A::Attack: return "Attack";
        case A::Rise: return "Rise";
        case A::Fall: return "Fall";
        case A::Possess: return "Possess";
        case A::Skill: return "Skill";
        case A::Movement: return "Movement";
        case A::Inventory: return "Inventory";
        case A::Contextual: return "Contextual";
        case A::Close: return "Close";
        case A::LeftCursorMove: return "LeftCursorMove";
        case A::UpCursorMove: return "UpCursorMove";
        case A::DownCursorMove: return "DownCursorMove";
        case A::RightCursorMove: return "RightCursorMove";
        case A::Focus: return "Focus";
        case A::DropItem: return "DropItem";
        case A::Sensing: return "Sensing";
        case A::Immortal: return "Immortal";
        case A::ReleaseImmortal: return "ReleaseImmortal";
        case A::Mimic: return "Mimic";
        case A::ReleaseMimic: return "ReleaseMimic";
        case A::Offensive: return "Offensive";
        case A::ReleasePossession: return "ReleasePossession";
        case A::BehindLook: return "BehindLook";
        case A::Call: return "Call";
        default: return "None";
    }
}

// Neighbouring buttons are 170 units apart, size plus gap, in both directions.
constexpr float ButtonSize = 150.0f;
constexpr float ButtonGap = 20.0f;
// The survivor's fifteen bindings fill three whole rows.
constexpr int ButtonColumns = 5;

// Reuses the rectangle an object already has, so callers need not know whether one was added
// before.
Platform::UI::RectTransform* PadRect(GameObject* object) {
    auto* rect = object->GetComponent<Platform::UI::RectTransform>();
    return rect ? rect : object->AddComponent<Platform::UI::RectTransform>();
}

GameObject* PadElement(const std::string& name, GameObject* parent, Vector2 size) {
    auto* object = GameObject::Create(name, parent->transform());
    PadRect(object)->SetSizeDelta(size);
    return object;
}

Platform::UI::Image* PadImage(const std::string& name, GameObject* parent, Vector2 size) {
    return PadElement(name, parent, size)->AddComponent<Platform::UI::Image>();
}

// A button's caption in the theme's small size and the text colour that reads on the button.
Platform::UI::Text* PadText(const std::string& name, GameObject* parent, const std::string& text) {
    // Captions ignore raycasts, as do the icon, dial and gauge below, so that a touch on them
    // reaches the button underneath.
    auto* label = PadElement(name, parent, {ButtonSize, 40.0f})->AddComponent<Platform::UI::Text>();
    label->raycastTarget = false;
    const auto& theme = UI::Theme::Instance();
    label->fontSize = theme.fontSize(UI::ThemeFont::Small);
    // The colour is chosen against the button colour laid over the stage floor, the mix the
    // caption is read on, rather than against the button colour alone.
    label->color = theme.TextColorOn(UI::Theme::Composite(theme.color(UI::ThemeColor::ButtonNormal), theme.color(UI::ThemeColor::StageFloor)));
    label->SetText(text);
    return label;
}

// The icon in the upper part of its button and the button's caption under it, apart.
UI::AsyncSprite* PadIcon(GameObject* parent) {
    // With a button of 150 the icon is 90 square and raised by 19.5, so it ends 25.5 below the
    // centre; the caption, 40 high and lowered by 50, starts 30 below it and the two do not
    // overlap.
    auto* image = PadImage("Icon", parent, {ButtonSize * 0.6f, ButtonSize * 0.6f});
    image->raycastTarget = false;
    PadRect(image->gameObject())->SetAnchoredPosition({0.0f, ButtonSize * 0.13f});
    // Finds the caption by its object name, so "Label" here, in BuildButtons and in the lookup
    // after AddWidgets must stay the same.
    if (auto* label = parent->transform()->Find("Label")) PadRect(label->gameObject())->SetAnchoredPosition({0.0f, -ButtonSize / 3});
    auto* icon = image->gameObject()->AddComponent<UI::AsyncSprite>();
    icon->icon = image;
    return icon;
}

// A half-transparent black image as large as the button. Its Filled type lets the progress view
// show just a part of it.
InGameProgressView* PadDial(GameObject* parent) {
    auto* image = PadImage("CoolDown", parent, {ButtonSize, ButtonSize});
    image->raycastTarget = false;
    image->type = Platform::UI::Image::Type::Filled;
    image->color = Platform::Math::Color(0.0f, 0.0f, 0.0f, 0.5f);
    auto* view = image->gameObject()->AddComponent<InGameProgressView>();
    view->progress = image;
    // Dark over what is still cooling down.
    view->invert = true;
    return view;
}

// The extra widgets an action's button carries.
void AddWidgets(InGameInputButtonsView& buttons, ButtonActionType action, GameObject* object, Platform::UI::Button* button,
                bool dyingSkill) {
    // Runs after the caption exists, since several cases pick it up. Each case stores its widget
    // in the buttons view, through which the HUD reaches it; an action without a case keeps the
    // plain button.
    switch (action) {
        case A::Attack: {
            auto* main = object->AddComponent<InGameMainButton>();
            main->icon = PadIcon(object);
            main->label = object->GetComponentInChildren<Platform::UI::Text>();
            buttons.mainButton = main;
            return;
        }
        case A::Skill: {
            auto* skill = object->AddComponent<InGameSkillButton>();
            skill->icon = PadIcon(object);
            skill->skillCoolDownProgressionView = PadDial(object);
            skill->skillNumText = PadText("UsageCount", object, "");
            skill->button = button;
            // The same widget goes into one of two slots, so code that drives the active skill
            // does not drive the dying one.
            if (dyingSkill)
                buttons.dyingSkillButton = skill;
            else
                buttons.activeSkillButton = skill;
            return;
        }
        case A::Sensing: buttons.sensingCoolDownProgressionView = PadDial(object); return;
        case A::Immortal: {
            buttons.immortalButton = button;
            auto* gauge = PadImage("PowerGauge", object, {ButtonSize, ButtonSize});
            gauge->raycastTarget = false;
            gauge->type = Platform::UI::Image::Type::Filled;
            // The gauge starts empty and shows nothing until a fill amount is set.
            gauge->SetFillAmount(0.0f);
            buttons.immortalPowerGauge = gauge;
            // At 1.2 times the button's size, 180 units, it reaches 15 past each edge; it starts
            // inactive.
            auto* highlight = PadElement("Highlight", object, {ButtonSize * 1.2f, ButtonSize * 1.2f});
            highlight->SetActive(false);
            buttons.immortalAvailableHighlight = highlight;
            return;
        }
        case A::Mimic: {
            auto* mimic = object->AddComponent<MimicButton>();
            auto* icon = PadIcon(object);
            mimic->characterIcon = icon;
            // PadIcon has already linked the sprite to its image, so the button takes the same
            // image from there and can hide it by alpha.
            mimic->characterIconImage = icon->icon;
            mimic->text = object->GetComponentInChildren<Platform::UI::Text>();
            mimic->skillCoolDownProgressionView = PadDial(object);
            mimic->button = button;
            buttons.mimicButton = mimic;
            return;
        }
        case A::Inventory: {
            auto* current = object->AddComponent<InGameCurrentItemButtonView>();
            // Taken before the amount text is added, while the caption is the one text this code
            // has put under the button; afterwards the search would have two to choose from.
            current->itemText = object->GetComponentInChildren<Platform::UI::Text>();
            current->amountText = PadText("Amount", object, "");
            current->icon = PadIcon(object);
            buttons.currentItemButton = current;
            return;
        }
        default: return;
    }
}

}  // namespace

// Compares the address by content. An unknown address gets a shared empty table, static so that
// the returned reference stays valid, and BuildLayout takes emptiness as "no such layout".
const std::vector<Binding>& VirtualPadTemplates::Bindings(const std::string& address) {
    static const std::vector<Binding> none;
    for (const auto& [layout, bindings] : Layouts)
        if (address == layout) return *bindings;
    return none;
}

// Pass this very reference on to BuildButtons: a copy has another address and would lose the side
// cursors and the dying skill slot.
const std::vector<Binding>& VirtualPadTemplates::SpectatorBindings() { return WatcherBindings; }

std::vector<std::string> VirtualPadTemplates::Addresses() {
    std::vector<std::string> addresses;
    for (const auto& [layout, bindings] : Layouts) addresses.emplace_back(layout);
    return addresses;
}

// One pass makes both halves of a layout, the mapping's definitions and the buttons, so they hold
// the same actions. An action may appear once in a table: a second entry would replace the first
// in buttonMapping, and InputMapping::ToDictionary rejects it.
InGameInputButtonsView* VirtualPadTemplates::BuildButtons(GameObject& root, const std::vector<Binding>& bindings) {
    auto* buttons = root.AddComponent<InGameInputButtonsView>();
    auto mapping = std::make_shared<UI::Input::InputMapping>();
    // Tables are told apart by address, not content. The spectator counts as dying because its
    // skill is the downed player's.
    const bool dying = &bindings == &DyingBindings || &bindings == &WatcherBindings;
    int index = 0;
    // Counts the corner buttons alone, while index counts all of them for names. The spectator's
    // skill is Button2, yet it takes grid place 0, so the two side cursors leave no holes.
    int grid = 0;
    for (const auto& binding : bindings) {
        // The gamepad path has to come first: VirtualButton::Bind takes the front path as the
        // control its touches write to. It must not be null, whereas keyboard and mouse may be.
        UI::Input::InputMapping::Definition definition{binding.action, binding.interaction, {binding.gamepad}};
        if (binding.keyboard) definition.Paths.emplace_back(binding.keyboard);
        if (binding.mouse) definition.Paths.emplace_back(binding.mouse);
        mapping->definitions.push_back(std::move(definition));

        auto* object = PadElement(std::string("Button") + std::to_string(index), &root, {ButtonSize, ButtonSize});
        auto* rect = PadRect(object);
        if (&bindings == &WatcherBindings && (binding.action == A::LeftCursorMove || binding.action == A::RightCursorMove)) {
            // The spectator's cursors sit at the middle of the side edges, clear of the layout below.
            const float side = binding.action == A::LeftCursorMove ? 0.0f : 1.0f;
            // Both anchors on the same point pin the button to the side edge at half height,
            // whatever the screen's width.
            rect->SetAnchorMin({side, 0.5f});
            rect->SetAnchorMax({side, 0.5f});
            // The centre lies 95 units inward, 20 of gap plus half a button: +95 from the left
            // edge, -95 from the right.
            rect->SetAnchoredPosition({(side == 0.0f ? 1.0f : -1.0f) * (ButtonGap + ButtonSize * 0.5f), 0.0f});
        } else {
            // A grid in the lower right corner, the first action nearest the corner.
            rect->SetAnchorMin({1.0f, 0.0f});
            rect->SetAnchorMax({1.0f, 0.0f});
            // Places run leftwards from the corner, then up. Place 7 is column 2, row 1, which
            // puts the centre at x = -95 - 340 = -435 and y = 95 + 170 = 265.
            const int column = grid % ButtonColumns;
            const int row = grid / ButtonColumns;
            rect->SetAnchoredPosition({-(ButtonGap + ButtonSize * 0.5f) - column * (ButtonSize + ButtonGap),
                                       ButtonGap + ButtonSize * 0.5f + row * (ButtonSize + ButtonGap)});
            ++grid;
        }
        auto* image = object->AddComponent<Platform::UI::Image>();
        auto* button = object->AddComponent<Platform::UI::Button>();
        button->SetTargetGraphic(image);
        // The theme's button, so its caption reads over the stage.
        UI::ThemeLook::Button(button, image);
        // The caption must exist before AddWidgets, which moves it below the icon and hands it to
        // some of the widgets.
        PadText("Label", object, binding.label ? binding.label : "");
        auto* virtualButton = object->AddComponent<UI::Input::VirtualButton>();
        // The action and control path are not set here; they come with VirtualButton::Bind.
        virtualButton->button = button;
        buttons->buttonMapping.buttons[binding.action] = virtualButton;
        AddWidgets(*buttons, binding.action, object, button, dying);
        // The caption over the widgets (a cooling dial darkens the whole button).
        if (auto* label = object->transform()->Find("Label")) label->SetAsLastSibling();
        ++index;
    }
    // The view shares ownership of the mapping, which therefore outlives this call.
    buttons->inputMapping = mapping;
    return buttons;
}

// Returns null for an address without a table, before any object is created.
std::shared_ptr<GameObject> VirtualPadTemplates::BuildLayout(const std::string& address) {
    const auto& bindings = Bindings(address);
    if (bindings.empty()) return nullptr;
    // The root is named after the last part of the address, "a/b/Pad" giving "Pad". Without a
    // slash, rfind gives npos, adding 1 wraps to 0 and the whole address is used.
    auto root = GameObject::CreateTemplate(address.substr(address.rfind('/') + 1));
    auto* rect = root->AddComponent<Platform::UI::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the root over its parent, so the
    // buttons' corner and edge anchors refer to the full area.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    BuildButtons(*root, bindings);
    return root;
}

// Builds nothing yet: each factory makes its layout when the registry calls it.
void VirtualPadTemplates::Register() {
    for (const auto& [layout, bindings] : Layouts) {
        // The lambda keeps its own copy of the address, as it lives on after this loop.
        const std::string address = layout;
        Platform::Assets::TemplateRegistry::Register(address, [address] { return BuildLayout(address); });
    }
}

// Takes its list from the same table as Register, so exactly the addresses added there are
// removed.
void VirtualPadTemplates::Unregister() {
    for (const auto& address : Addresses()) Platform::Assets::TemplateRegistry::Unregister(address);
}

// Writes one block per layout and one line per action, such as "Jump: <Keyboard>/space,
// <Gamepad>/buttonSouth".
std::string VirtualPadTemplates::KeysText() {
    std::string text;
    auto describe = [&text](const std::string& name, const std::vector<Binding>& bindings) {
        text += "  " + name + ":\n";
        for (const auto& binding : bindings) {
            text += "    " + std::string(PadActionName(binding.action)) + ": ";
            // Optional paths come first, each with its own comma; the gamepad path, which every
            // binding has, closes the line, so no comma is left dangling.
            if (binding.keyboard) text += std::string(binding.keyboard) + ", ";
            if (binding.mouse) text += std::string(binding.mouse) + ", ";
            text += std::string(binding.gamepad) + "\n";
        }
    };
    for (const auto& [layout, bindings] : Layouts) {
        const std::string address = layout;
        describe(address.substr(address.rfind('/') + 1), *bindings);
    }
    // Added by hand, because the loop over Layouts does not reach the spectator's table.
    describe("Spectator", WatcherBindings);
    return text;
}

}  // namespace Orvik::Battle
