/*
 * Builds the battle HUD in code: its objects, components, places, colours and the references
 * between them. BuildViews makes the HUD root, the presenter and the cameras, then passes the same
 * `hud` transform to one builder for each area; Build adds the input system, the cinematics player
 * and the sphere. Creation order matters throughout, since later siblings are drawn over earlier
 * ones and some builders use what an earlier one made. Input, survivor and widget views are stored
 * on the presenter, while the progress, overlay and tracker views are only placed in the tree.
 */
#include "src/battle/hud/presenter/InGameHudBuilder.h"

#include <exception>
#include <memory>
#include <string>

#include "platform/camerarig/CameraBrain.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/di/DiContainer.h"
#include "platform/scenes/SceneContext.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/input/onscreen/OnScreenStick.h"
#include "platform/localization/LocalizedString.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/CellrizedGauge.h"
#include "src/battle/hud/CellrizedGaugeElement.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/battle/hud/InGameProgressView.h"
#include "src/battle/hud/RingCircle.h"
#include "src/battle/hud/cinematics/CinematicsPlayer.h"
#include "src/battle/hud/cinematics/LetterBox.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/input/ButtonInteractionType.h"
#include "src/battle/hud/input/InGameInputButtonsView.h"
#include "src/battle/hud/input/InGameInputSystem.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/hud/input/VirtualPadTemplates.h"
#include "src/battle/hud/input/InGameInventoryItemView.h"
#include "src/battle/hud/input/InGameInventoryView.h"
#include "src/battle/hud/input/InputMapping.h"
#include "src/battle/hud/input/StickVisualizer.h"
#include "src/battle/hud/input/VirtualButton.h"
#include "src/battle/hud/looks/ChangeGrayscaleBelowHierarchy.h"
#include "src/battle/hud/overlays/GlitchNoise.h"
#include "src/battle/hud/overlays/InGameBloodStainView.h"
#include "src/battle/hud/overlays/InGameHitEffectView.h"
#include "src/battle/hud/overlays/InGameKillerStatusView.h"
#include "src/battle/hud/overlays/InGameLowHealthOverlayView.h"
#include "src/battle/hud/overlays/InGameOverlayView.h"
#include "src/battle/hud/overlays/InGameScreenFog.h"
#include "src/battle/hud/overlays/InGameScreenNoiseEffectView.h"
#include "src/battle/hud/overlays/SphereLerpController.h"
#include "src/battle/hud/overlays/WatcherOverlayView.h"
#include "src/battle/hud/presenter/InGameHudTemplates.h"
#include "src/battle/hud/survivors/InGameAppealSubGauge.h"
#include "src/battle/hud/survivors/InGameMissionsView.h"
#include "src/battle/hud/survivors/InGameOptionPanel.h"
#include "src/battle/hud/survivors/InGameOptionView.h"
#include "src/battle/hud/survivors/InGameProgressBar.h"
#include "src/battle/hud/survivors/InGameSurvivorsView.h"
#include "src/battle/hud/survivors/InGameSurvivorsViewItem.h"
#include "src/battle/hud/survivors/InGameTaskProgression.h"
#include "src/battle/hud/survivors/InGameTicker.h"
#include "src/battle/hud/survivors/InGameTickerElement.h"
#include "src/battle/hud/trackers/TrackerHUD.h"
#include "src/battle/hud/widgets/InGameTickMessageSettings.h"
#include "src/battle/hud/widgets/KengenMessage.h"
#include "src/battle/hud/widgets/KillerPoem.h"
#include "src/battle/hud/widgets/NameLog.h"
#include "src/battle/hud/widgets/RemoveBarrier.h"
#include "src/battle/hud/widgets/TimeLeft.h"
#include "src/battle/hud/widgets/TimeUpEffect.h"
#include "src/battle/world/TrackerType.h"
#include "src/repositories/OptionSettingRepository.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CanvasGroupAlphaTween.h"
#include "src/ui/DraggableButton.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/OrvikButton.h"
#include "src/ui/RectPlacement.h"
#include "src/ui/SafeAreaAdjuster.h"
#include "src/ui/StackLayout.h"
#include "src/ui/Theme.h"
#include "src/ui/TweenAnimator.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;
using Platform::Core::Transform;
using Platform::Math::Vector2;
using Platform::UI::SimpleAnimation;
using UI::RectPlacement;

namespace {

// The gap between the outer HUD elements and the edge of the HUD root. Offsets run right and up,
// so an element in the top left takes {24, -24} and one in the top right takes {-24, -24}.
constexpr float kMargin = 24.0f;

// Returns its argument, so that an object can be created, placed and stored in one expression.
GameObject* Pin(GameObject* object, Vector2 anchor, Vector2 size, Vector2 offset = {}) {
    RectPlacement::Pin(object, anchor, size, offset);
    return object;
}

// Places the component's object but returns the component with its own type, so the result can go
// straight into a typed field. The component must not be null.
template <class T>
T* Pin(T* component, Vector2 anchor, Vector2 size, Vector2 offset = {}) {
    RectPlacement::Pin(component->gameObject(), anchor, size, offset);
    return component;
}

// The same chaining for an element that covers its parent; it is used mostly for the text inside a
// button.
template <class T>
T* Fill(T* component) {
    RectPlacement::Fill(component->gameObject());
    return component;
}

// A screen element: an object with a rectangle.
GameObject* HudElement(const std::string& name, Transform* parent) {
    // The rectangle is added right away because HudStretch and several builders read it back
    // without a null check. An object made with GameObject::Create alone does not meet that need.
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<Platform::UI::RectTransform>();
    return object;
}

// Covers its parent's whole rectangle.
void HudStretch(GameObject* object) {
    // With the anchors on the parent's corners, the size delta is what the element adds to the
    // parent's size, so zero keeps both equal when the screen changes.
    auto* rect = object->GetComponent<Platform::UI::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
}

// Gives every listed state the same length, half a second unless the caller passes another.
// Nothing plays on its own: the component that holds the animation has to name a state.
SimpleAnimation* HudAnimation(GameObject* object, std::initializer_list<const char*> states, float length = 0.5f) {
    auto* animation = object->AddComponent<SimpleAnimation>();
    animation->playAutomatically = false;
    for (const char* state : states) animation->AddState(state, length);
    return animation;
}

// Sized by the theme: a label reads as the menus' body text, a caption as their buttons'.
Platform::UI::Text* HudText(const std::string& name, Transform* parent, UI::ThemeFont font = UI::ThemeFont::Body) {
    auto* text = HudElement(name, parent)->AddComponent<Platform::UI::Text>();
    // Labels never take the pointer from the pads and buttons below them.
    text->raycastTarget = false;
    text->fontSize = UI::Theme::Instance().fontSize(font);
    return text;
}

Platform::UI::Button* HudButton(const std::string& name, Transform* parent) {
    auto* object = HudElement(name, parent);
    // The image is added directly and not through HudImage, which would switch raycastTarget off
    // and leave the button without a graphic that takes the pointer.
    auto* button = object->AddComponent<Platform::UI::Button>();
    button->SetTargetGraphic(object->AddComponent<Platform::UI::Image>());
    return button;
}

// A button of the HUD's menus: it clicks like the client's other menu buttons (the pad's action
// buttons stay silent).
Platform::UI::Button* HudMenuButton(const std::string& name, Transform* parent) {
    auto* object = HudElement(name, parent);
    // The more specific button is returned as the platform's Button, so callers place and label it
    // just like one from HudButton.
    auto* button = object->AddComponent<UI::OrvikButton>();
    button->SetTargetGraphic(object->AddComponent<Platform::UI::Image>());
    return button;
}

// A decorative picture: it never takes the pointer from the pads and buttons below it.
Platform::UI::Image* HudImage(GameObject* object, Platform::Math::Color color = Platform::Math::Color::white()) {
    auto* image = object->AddComponent<Platform::UI::Image>();
    // A caller whose picture has to take touches must switch this back on, as the stick's area in
    // BuildInput does.
    image->raycastTarget = false;
    image->color = color;
    return image;
}

// An element built while inactive, so that its components wake with their fields set.
GameObject* HudInactiveElement(const std::string& name, Transform* parent) {
    auto* object = HudElement(name, parent);
    // Only the rectangle exists when the object is switched off, so whatever the caller adds
    // afterwards waits for the caller's SetActive(true). An element that is never activated, such
    // as a template, never wakes.
    object->SetActive(false);
    return object;
}

// Animator states, each a tween of the group's alpha to its own level.
UI::TweenAnimator* HudAlphaStates(GameObject* object, Platform::UI::CanvasGroup* group,
                                  std::initializer_list<std::pair<const char*, float>> states, float seconds) {
    // All the tweens sit on the same object as the animator that plays them, one tween for each
    // state, and they all write to the one group.
    auto* animator = object->AddComponent<UI::TweenAnimator>();
    for (auto [name, alpha] : states) {
        auto* tween = object->AddComponent<Platform::Tween::TweenAnimation>();
        tween->duration = seconds;
        // The callbacks outlive this function, so they hold a Ref and ask it again on each call;
        // once it yields null they do nothing.
        Platform::Core::Ref<Platform::UI::CanvasGroup> target(group);
        // Shared by the two callbacks below. Both capture by value, so with a plain float the
        // level stored by onCapture would never reach onUpdate.
        auto start = std::make_shared<float>(0.0f);
        const float end = alpha;
        // Each play goes from where the group stands.
        tween->onCapture = [target, start] {
            if (auto* g = target.get()) *start = g->alpha();
        };
        // Blends from the captured level to the state's own. A group caught at 0.4 on its way to 1
        // stands at 0.4 + 0.6 * 0.5 = 0.7 when `eased` is 0.5, so a change of state in mid-fade
        // does not jump.
        tween->onUpdate = [target, start, end](float eased) {
            if (auto* g = target.get()) g->SetAlpha(*start + (end - *start) * eased);
        };
        // The name creates its state on first use; the same name twice in the list would put two
        // tweens into one state.
        animator->states[name].tweens.emplace_back(tween);
    }
    return animator;
}

// A fading view whose fade drives the object's own alpha; built on an inactive object, which the
// caller activates.
template <class T>
T* HudFadingView(GameObject* object, float seconds = 0.2f) {
    // T has to offer `tweens` and `canvasGroups`, as UI::FadeBehaviour does. The view starts out
    // transparent, so activating the object shows nothing until its fade runs.
    auto* group = object->AddComponent<Platform::UI::CanvasGroup>();
    group->SetAlpha(0.0f);
    auto* tween = object->AddComponent<Platform::Tween::TweenAnimation>();
    tween->duration = seconds;
    // The binding joins the tween to the group. The view gets the same two objects, so the fade it
    // plays and the alpha it drives belong together.
    auto* binding = object->AddComponent<UI::CanvasGroupAlphaTween>();
    binding->tween = tween;
    binding->group = group;
    auto* view = object->AddComponent<T>();
    view->tweens.emplace_back(tween);
    view->canvasGroups.emplace_back(group);
    return view;
}

// A picture loaded by address.
UI::AsyncSprite* HudIcon(const std::string& name, Transform* parent) {
    auto* object = HudElement(name, parent);
    // The loader and the picture it fills share one object, so pinning the returned sprite also
    // places the picture.
    auto* sprite = object->AddComponent<UI::AsyncSprite>();
    sprite->icon = HudImage(object);
    return sprite;
}

// A filled bar that follows a progression.
InGameProgressView* HudProgressView(const std::string& name, Transform* parent) {
    auto* object = HudElement(name, parent);
    auto* image = HudImage(object, UI::Theme::Instance().color(UI::ThemeColor::GaugeFill));
    // The fill amount only shows on an image of the Filled type. The bar starts empty and grows as
    // the view reports progress.
    image->type = Platform::UI::Image::Type::Filled;
    image->fillMethod = Platform::UI::Image::FillMethod::Horizontal;
    image->SetFillAmount(0.0f);
    auto* view = object->AddComponent<InGameProgressView>();
    view->progress = image;
    return view;
}

// One gauge cell: the trailing bar under the current value.
CellrizedGaugeElement* HudGaugeCell(const std::string& name, Transform* parent, Platform::Math::Color current,
                                    Platform::Math::Color trailing) {
    auto* object = HudElement(name, parent);
    HudImage(object, Platform::Math::Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto* cell = object->AddComponent<CellrizedGaugeElement>();
    // The trailing bar is made before the current one and so lies under it. Both fill the cell at
    // first; where the current bar is the shorter of the two, the trailing colour shows past its
    // end.
    auto* progressMask = HudElement("ProgressMask", object->transform());
    RectPlacement::Fill(progressMask);
    HudImage(progressMask, trailing);
    cell->progressMaskTransform = progressMask->GetComponent<Platform::UI::RectTransform>();
    auto* currentMask = HudElement("CurrentMask", object->transform());
    RectPlacement::Fill(currentMask);
    HudImage(currentMask, current);
    cell->currentMaskTransform = currentMask->GetComponent<Platform::UI::RectTransform>();
    return cell;
}

// A director that waits for its caller, over a timeline of the given length.
Platform::Timeline::PlayableDirector* HudDirector(GameObject* object, double seconds) {
    // The timeline has no tracks that could give it a length, so the length is fixed. Such a
    // director only measures time for its owner.
    auto timeline = std::make_shared<Platform::Timeline::TimelineAsset>();
    timeline->durationMode = Platform::Timeline::TimelineAsset::DurationMode::FixedLength;
    timeline->fixedDuration = seconds;
    auto* director = object->AddComponent<Platform::Timeline::PlayableDirector>();
    director->playOnAwake = false;
    director->playableAsset = timeline;
    return director;
}

// The result is null without an application container and also when the container has no such
// repository, so callers have to expect null.
std::shared_ptr<Repository::OptionSettingRepository> HudOptions() {
    auto* container = Platform::Scenes::SceneContext::ApplicationContainer();
    return container ? container->TryResolve<Repository::OptionSettingRepository>() : nullptr;
}

// The inventory panel: a grid of item cells, a deselect button, and its own layout of the close
// and cursor buttons that it lends to the input view while open.
void BuildInventory(Transform* hud) {
    // A panel in the middle of the screen: the grid over a row of its buttons.
    auto* object = Pin(HudInactiveElement("InGameInventoryView", hud), RectPlacement::Centre, InGameHudBuilder::InventorySize);
    HudImage(object, UI::Theme::Instance().color(UI::ThemeColor::Panel));
    auto* view = object->AddComponent<InGameInventoryView>();
    // The fade sits on the panel's own object, so its alpha covers the grid and the buttons alike.
    // It starts at zero, which keeps the panel unseen although it is activated at the end of this
    // function.
    view->fadeRoot = HudFadingView<UI::FadeBehaviour>(object);
    // The grid starts 30 below the panel's top and is 160 shorter than the panel, which leaves 130
    // under it for the row of buttons.
    auto* grid = Pin(HudElement("Grid", object->transform()), RectPlacement::Top,
                     {InGameHudBuilder::InventorySize.x - 60.0f, InGameHudBuilder::InventorySize.y - 160.0f}, {0.0f, -30.0f});
    auto* cells = grid->AddComponent<UI::StackLayout>();
    cells->cellSize = InGameHudBuilder::InventoryCellSize;
    cells->spacing = {20.0f, 20.0f};
    // Three items a row: the cursor moves by three up and down.
    cells->columns = 3;
    view->gridLayoutGroup = grid->transform();
    auto* cell = Pin(HudElement("Cell", grid->transform()), RectPlacement::TopLeft, InGameHudBuilder::InventoryCellSize);
    // The cell is a template and stays off when the panel is activated, so its components do not
    // wake on the template itself.
    cell->SetActive(false);
    auto* itemView = cell->AddComponent<InGameInventoryItemView>();
    auto* cellButton = cell->AddComponent<UI::DraggableButton>();
    // The image comes straight from AddComponent, because the cell has to take the pointer for its
    // clicks and drags.
    cellButton->SetTargetGraphic(cell->AddComponent<Platform::UI::Image>());
    itemView->button = cellButton;
    // Icon and text share the cell by its height. In a cell of 300 by 100 the icon would run from
    // 10 to 90 and the text, 190 wide, from 100 to 290, with 10 left free at each edge and between
    // them.
    const float cellHeight = InGameHudBuilder::InventoryCellSize.y;
    itemView->icon = Pin(HudIcon("Icon", cell->transform()), RectPlacement::Left, {cellHeight - 20.0f, cellHeight - 20.0f}, {10.0f, 0.0f});
    itemView->itemText = Pin(HudText("Text", cell->transform()), RectPlacement::Right,
                             {InGameHudBuilder::InventoryCellSize.x - cellHeight - 10.0f, cellHeight - 20.0f}, {-10.0f, 0.0f});
    itemView->selectIcon = HudElement("Selected", cell->transform());
    RectPlacement::Fill(itemView->selectIcon.get(), -4.0f);
    // Multiplying by white with an alpha of 0.35 keeps the theme's colour and only thins it. The
    // mark is made last and lies over the icon and the text, so it has to let them show through.
    HudImage(itemView->selectIcon.get(), UI::Theme::Instance().color(UI::ThemeColor::TabSelected) * Platform::Math::Color(1, 1, 1, 0.35f));
    view->itemTemplate = cell;
    // Deselecting has a field of its own on the view and no entry in the button mapping below, so
    // no key or gamepad control is bound to it here.
    view->deselectButton =
        Pin(HudButton("DeselectButton", object->transform()), RectPlacement::BottomLeft, InGameHudBuilder::HudButtonSize, {30.0f, 30.0f});
    Fill(HudText("Text", view->deselectButton->transform(), UI::ThemeFont::Button))->SetText("はずす");

    auto* layoutObject = HudElement("Buttons", object->transform());
    // The layout covers the whole panel, so the places from InventoryButtonPlace are measured from
    // the panel's lower corners.
    RectPlacement::Fill(layoutObject);
    auto* layout = layoutObject->AddComponent<InGameInputButtonsView>();
    auto mapping = std::make_shared<UI::Input::InputMapping>();
    // One list feeds both ways of giving an action: its control paths go into the mapping and its
    // name and place make the button on the screen. That keeps the two sets of actions equal.
    for (const auto& [action, name, paths] : InGameHudBuilder::InventoryButtons()) {
        mapping->definitions.push_back({action, UI::Input::ButtonInteractionType::OnPress, paths});
        auto* button = HudButton(std::string(name) + "Button", layoutObject->transform());
        const auto [anchor, size, offset] = InGameHudBuilder::InventoryButtonPlace(action);
        RectPlacement::Pin(button->gameObject(), anchor, size, offset);
        Fill(HudText("Text", button->transform(), UI::ThemeFont::Button))->SetText(InGameHudBuilder::InventoryButtonCaption(action));
        // Wraps the button for the layout, which finds it by action. A second entry for the same
        // action would replace the first in this map.
        auto* virtualButton = button->gameObject()->AddComponent<UI::Input::VirtualButton>();
        virtualButton->button = button;
        layout->buttonMapping.buttons[action] = virtualButton;
    }
    layout->inputMapping = mapping;
    view->inGameInputButtonsView = layout;
    // Activation comes last, after the templates, the mapping and the references are in place,
    // because the components wake here.
    object->SetActive(true);
}

void BuildInput(InGamePresenter& presenter, Transform* hud) {
    auto* viewObject = HudElement("InGameInputView", hud);
    // The layouts lay their buttons out on the whole screen.
    HudStretch(viewObject);
    auto* view = viewObject->AddComponent<InGameInputView>();
    // The battle view itself: a transparent graphic over the whole screen beneath the rest of the
    // HUD, since pointers reach only graphics; drags turn the camera, a still tap fires.
    auto* padObject = HudElement("AimingPad", hud->parent() ? hud->parent() : viewObject->transform());
    // As the first child beside the HUD, the pad lies beneath every HUD element, and a button gets
    // a touch before the pad does. Under the HUD root it would also shrink to the safe area. Only
    // a `hud` without a parent puts it inside the input view.
    padObject->transform()->SetAsFirstSibling();
    HudStretch(padObject);
    // Alpha zero makes the graphic invisible but leaves it a target for pointers, since
    // raycastTarget keeps its default here.
    padObject->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color(1.0f, 1.0f, 1.0f, 0.0f);
    auto* pad = padObject->AddComponent<AimingPad>();
    pad->SetControlPath(VirtualPadTemplates::TapControlPath);
    view->aimingPad = pad;
    presenter.inputView = view;

    // The floating movement stick in the lower left: it writes the gamepad's left stick and shows
    // where the thumb is.
    auto* stickObject = HudInactiveElement("StickVisualizer", viewObject->transform());
    RectPlacement::Pin(stickObject, RectPlacement::BottomLeft, InGameHudBuilder::StickAreaSize);
    // Transparent, but it takes the touches of its area.
    HudImage(stickObject, Platform::Math::Color(1.0f, 1.0f, 1.0f, 0.0f))->raycastTarget = true;
    // The stick, its visualizer and the canvas group share the touch area's object. The group
    // covers the base and the thumb below it, so both can fade as one.
    auto* stick = stickObject->AddComponent<Platform::Input::OnScreenStick>();
    stick->SetControlPath("<Gamepad>/leftStick");
    stick->movementRange = InGameHudBuilder::StickMovementRange;
    auto* visualizer = stickObject->AddComponent<StickVisualizer>();
    visualizer->onScreenStick = stick;
    visualizer->stickCanvasGroup = stickObject->AddComponent<Platform::UI::CanvasGroup>();
    // The thumb is a child of the base, so its position is an offset from the base's centre and it
    // moves along when the base is placed elsewhere. At 120 it is half as wide as the base.
    auto* stickBase = Pin(HudElement("Root", stickObject->transform()), RectPlacement::Centre, {240.0f, 240.0f});
    HudImage(stickBase, Platform::Math::Color(1.0f, 1.0f, 1.0f, 0.3f));
    visualizer->stickRoot = stickBase->GetComponent<Platform::UI::RectTransform>();
    auto* thumb = Pin(HudElement("Thumb", stickBase->transform()), RectPlacement::Centre, {120.0f, 120.0f});
    HudImage(thumb, Platform::Math::Color(1.0f, 1.0f, 1.0f, 0.8f));
    visualizer->stickThumb = thumb->GetComponent<Platform::UI::RectTransform>();
    // Switched on only now, so that the stick wakes with its control path and range, and the
    // visualizer with its rectangles.
    stickObject->SetActive(true);
    view->stickVisualizer = visualizer;

    // Made after the input view, so an open panel lies over the stick.
    BuildInventory(hud);
}

// Returns a finished row that is still inactive. BuildSurvivors uses it for the player's own row
// and for the template of the others and activates neither.
InGameSurvivorsViewItem* BuildSurvivorItem(const std::string& name, Transform* parent) {
    // Built asleep: its gauge makes its cells when it first wakes, and the template never does.
    // A row of the column: the icon on the left, the name and role over the status (gauges and
    // state), the treasure mark at the right end, the name log beside the row.
    const Vector2 size = InGameHudBuilder::SurvivorItemSize;
    auto* object = Pin(HudInactiveElement(name, parent), RectPlacement::TopLeft, size);
    HudImage(object, UI::Theme::Instance().color(UI::ThemeColor::GaugeBack));
    auto* item = object->AddComponent<InGameSurvivorsViewItem>();
    // The 30 in `body` is three gaps of 10: left of the icon, after it and at the right edge. A
    // row of 400 by 120 would give an icon of 100 and a body of 270, running from 120 to 390.
    const float icon = size.y - 20.0f, body = size.x - icon - 30.0f;
    item->icon = Pin(HudIcon("Icon", object->transform()), RectPlacement::Left, {icon, icon}, {10.0f, 0.0f});
    item->rollIcon = Pin(HudIcon("RollIcon", object->transform()), RectPlacement::TopLeft, {36.0f, 36.0f}, {icon + 20.0f, -8.0f});
    // The name starts 8 after the role icon, which is 36 wide and begins at icon + 20. Its width
    // stops short of the treasure mark: in a row of 400 by 120 the name would end at 334 and the
    // mark begin at 356.
    item->userName = Pin(HudText("UserName", object->transform()), RectPlacement::TopLeft, {body - 100.0f, 44.0f}, {icon + 64.0f, -4.0f});
    item->userName->alignment = Platform::UI::TextAnchor::MiddleLeft;
    auto* status = Pin(HudElement("Status", object->transform()), RectPlacement::BottomLeft, {body, 52.0f}, {icon + 20.0f, 8.0f});
    // This fade gets no tween and no group. BuildViews later marks it as set by hand, together
    // with the other fades under the HUD.
    item->statusRoot = status->AddComponent<UI::FadeBehaviour>();

    // The gauge leaves 140 of the body free: 130 for the state icons and a gap of 10.
    auto* hpObject = Pin(HudElement("HpGauge", status->transform()), RectPlacement::TopLeft, {body - 140.0f, 26.0f});
    auto* hp = hpObject->AddComponent<CellrizedGauge>();
    hp->cellSize = InGameHudBuilder::HpGaugeCells;
    auto* cells = HudElement("Cells", hpObject->transform());
    RectPlacement::Fill(cells);
    // An empty rectangle over the gauge's area for the cells, kept apart from the template beside
    // it.
    hp->placeholder = cells->GetComponent<Platform::UI::RectTransform>();
    auto* cell = HudGaugeCell("Cell", hpObject->transform(), Platform::Math::Color(0.3f, 0.9f, 0.4f, 1.0f),
                              Platform::Math::Color(0.9f, 0.2f, 0.2f, 1.0f));
    // Each cell takes an equal share of the gauge less 4 for the gap. A gauge 130 wide with 5
    // cells would get cells of 130 / 5 - 4 = 22. The 140 must match the width taken off for the
    // gauge itself.
    RectPlacement::Pin(cell->gameObject(), RectPlacement::Left, {(body - 140.0f) / InGameHudBuilder::HpGaugeCells - 4.0f, 26.0f});
    cell->gameObject()->SetActive(false);
    hp->elementTemplate = cell;
    item->hpGauge = hp;

    // The states a survivor's row tells the others about.
    auto* states = Pin(HudElement("StateIcons", status->transform()), RectPlacement::Right, {130.0f, 52.0f});
    // All the icons are pinned to the same spot and start hidden. If several are on at once, the
    // one made last covers the others, so the order of SurvivorStateIcons is also an order of
    // precedence.
    for (auto type : InGameHudBuilder::SurvivorStateIcons()) {
        auto* icon = Pin(HudElement(std::string("StateIcon") + std::string(CharacterStateTypeName(type)), states->transform()),
                         RectPlacement::Right, {48.0f, 48.0f});
        HudImage(icon, UI::Theme::Instance().color(UI::ThemeColor::Badge));
        icon->SetActive(false);
        item->stateIcons.push_back(StateIcon{type, icon});
    }

    // The sub gauge hides as one, with its two coloured pictures.
    auto* sub = HudGaugeCell("SubGauge", status->transform(), Platform::Math::Color(1.0f, 0.8f, 0.2f, 1.0f),
                             Platform::Math::Color(1.0f, 0.4f, 0.1f, 1.0f));
    // As wide as the health gauge and at the bottom of the status area: 26 for the health, 14 for
    // this one and 12 between them fill the height of 52.
    RectPlacement::Pin(sub->gameObject(), RectPlacement::BottomLeft, {body - 140.0f, 14.0f});
    item->subGauge = sub;
    item->subGaugeBlinkAnimation = HudAnimation(sub->gameObject(), {"Default"});
    // Both pictures are children of the cell, so switching the cell off hides them too. They
    // repeat the cell's trailing and current colours, and a change of colour has to be made in
    // both places.
    item->subMoveImg = HudImage(Pin(HudElement("Move", sub->transform()), RectPlacement::Left, {14.0f, 14.0f}),
                                Platform::Math::Color(1.0f, 0.4f, 0.1f, 1.0f));
    item->subOnImg = HudImage(Pin(HudElement("On", sub->transform()), RectPlacement::Right, {14.0f, 14.0f}),
                              Platform::Math::Color(1.0f, 0.8f, 0.2f, 1.0f));

    // The message takes exactly the place and size of the status area and is made after it, so it
    // lies on top. Each has its own fade, so one can give way to the other.
    item->feedMessageRoot = Pin(HudElement("FeedMessage", object->transform()), RectPlacement::BottomLeft, {body, 52.0f},
                                {icon + 20.0f, 8.0f})
                                ->AddComponent<UI::FadeBehaviour>();
    item->treasureRoot = Pin(HudElement("Treasure", object->transform()), RectPlacement::TopRight, {36.0f, 36.0f}, {-8.0f, -8.0f});
    HudImage(item->treasureRoot.get(), UI::Theme::Instance().color(UI::ThemeColor::Marker));
    // The log is 320 wide and shifted by 330, so it begins 10 past the row's right edge. It stays
    // a child of the row and moves along with it.
    auto* logObject = Pin(HudElement("NameLog", object->transform()), RectPlacement::Right, {320.0f, 56.0f}, {330.0f, 0.0f});
    auto* log = logObject->AddComponent<NameLog>();
    log->animationPlayer = HudAnimation(logObject, {"Action_In", "Action_Out"});
    log->actionText = Fill(HudText("ActionText", logObject->transform()));
    item->nameLog = log;
    return item;
}

// The unlock bar, the task panel and the big sub gauge.
void BuildProgress(Transform* hud) {
    // Under the time left at the top: the unlock bar, then the task panel.
    const float width = InGameHudBuilder::TopColumnWidth;
    // The top column is stacked by hand. The time left covers 24 to 104 below the top, the barrier
    // row 114 to 194, this bar 210 to 306 and the task panel 316 to 456. A change to one height
    // means moving everything under it.
    auto* barObject = Pin(HudInactiveElement("InGameProgressBar", hud), RectPlacement::Top, {width, 96.0f}, {0.0f, -210.0f});
    HudImage(barObject, UI::Theme::Instance().color(UI::ThemeColor::GaugeBack));
    // The fade must be added while the object is inactive, so the view wakes with its tween and
    // group. The bar then stays transparent until it is faded in.
    auto* bar = HudFadingView<InGameProgressBar>(barObject);
    bar->labelText = Pin(HudText("Label", barObject->transform()), RectPlacement::Top, {width - 20.0f, 50.0f}, {0.0f, -4.0f});
    bar->progressView = Pin(HudProgressView("Progress", barObject->transform()), RectPlacement::Bottom, {width - 20.0f, 26.0f}, {0.0f, 10.0f});
    barObject->SetActive(true);

    auto* taskObject = Pin(HudInactiveElement("InGameTaskProgression", hud), RectPlacement::Top, {width, 140.0f}, {0.0f, -316.0f});
    HudImage(taskObject, UI::Theme::Instance().color(UI::ThemeColor::GaugeBack));
    auto* task = HudFadingView<InGameTaskProgression>(taskObject);
    task->headerLabelText = Pin(HudText("Header", taskObject->transform()), RectPlacement::Top, {width - 20.0f, 44.0f}, {0.0f, -4.0f});
    task->labelText = Pin(HudText("Label", taskObject->transform()), RectPlacement::Top, {width - 20.0f, 44.0f}, {0.0f, -50.0f});
    task->progressView = Pin(HudProgressView("Progress", taskObject->transform()), RectPlacement::Bottom, {width - 20.0f, 24.0f}, {0.0f, 10.0f});
    taskObject->SetActive(true);

    // Over the bottom middle, clear of the stick and the action buttons.
    auto* appealObject = Pin(HudElement("InGameAppealSubGauge", hud), RectPlacement::Bottom, {width, 120.0f}, {0.0f, 150.0f});
    // The gauge has three directors, each on a child object of its own, so that coming in, drawing
    // the eye and going out can be started separately.
    auto* appeal = appealObject->AddComponent<InGameAppealSubGauge>();
    appeal->inPD = HudDirector(HudElement("In", appealObject->transform()), 0.3);
    appeal->focusPD = HudDirector(HudElement("Focus", appealObject->transform()), 0.5);
    appeal->outPD = HudDirector(HudElement("Out", appealObject->transform()), 0.3);
    // Two faces fill the same rectangle: the plain gauge here and the labelled progress bar of the
    // unlock below.
    auto* normal = HudElement("Normal", appealObject->transform());
    RectPlacement::Fill(normal);
    appeal->subGauge = Pin(HudGaugeCell("Cell", normal->transform(), Platform::Math::Color(1.0f, 0.8f, 0.2f, 1.0f),
                                        Platform::Math::Color(1.0f, 0.4f, 0.1f, 1.0f)),
                           RectPlacement::Centre, {width - 40.0f, 30.0f});
    appeal->normal = normal;
    auto* unlock = HudElement("Unlock", appealObject->transform());
    RectPlacement::Fill(unlock);
    HudImage(unlock, UI::Theme::Instance().color(UI::ThemeColor::GaugeBack));
    appeal->progressView = Pin(HudProgressView("Progress", unlock->transform()), RectPlacement::Bottom, {width - 40.0f, 26.0f}, {0.0f, 12.0f});
    appeal->labelText = Pin(HudText("Label", unlock->transform()), RectPlacement::Top, {width - 40.0f, 50.0f}, {0.0f, -8.0f});
    appeal->unlock = unlock;
    // Both faces start hidden, so nothing shows until the gauge's component picks one.
    normal->SetActive(false);
    unlock->SetActive(false);
}

void BuildSurvivors(InGamePresenter& presenter, Transform* hud) {
    // The column in the upper left: the player's own row, then the others' under it.
    const Vector2 item = InGameHudBuilder::SurvivorItemSize;
    // Five rows need four gaps of 10 between them; the 50 covers those and leaves 10 spare at the
    // bottom.
    auto* viewObject = Pin(HudElement("InGameSurvivorsView", hud), RectPlacement::TopLeft, {item.x, item.y * 5 + 50.0f}, {kMargin, -kMargin});
    auto* view = viewObject->AddComponent<InGameSurvivorsView>();
    view->playerItem = BuildSurvivorItem("PlayerItem", viewObject->transform());
    // Starts one row and a gap of 10 below the top, directly under the player's own row, which
    // stays outside this stacked column.
    auto* content = Pin(HudElement("Content", viewObject->transform()), RectPlacement::TopLeft, {item.x, item.y * 4}, {0.0f, -item.y - 10.0f});
    auto* column = content->AddComponent<UI::StackLayout>();
    column->cellSize = item;
    column->spacing = {0.0f, 10.0f};
    view->contentRoot = content->transform();
    // The template hangs under the view and not under Content, so it takes no place in the column.
    view->itemTemplate = BuildSurvivorItem("ItemTemplate", viewObject->transform());
    presenter.survivorsView = view;

    // The survivors' area ends at five rows and 50 below its top. Starting at 70 leaves 20 between
    // it and the missions, whatever the height of a row.
    presenter.missionsView = Pin(HudElement("InGameMissionsView", hud), RectPlacement::TopLeft, {item.x, 160.0f},
                                 {kMargin, -kMargin - item.y * 5 - 70.0f})
                                 ->AddComponent<InGameMissionsView>();

    // Messages run down the right side under the menu; the centre one over the middle.
    auto* tickerObject = HudElement("InGameTicker", hud);
    RectPlacement::Fill(tickerObject);
    auto* ticker = tickerObject->AddComponent<InGameTicker>();
    // Room for five lines. The column starts 300 below the top, which keeps it under the menu
    // button.
    ticker->placeholder = Pin(HudElement("Placeholder", tickerObject->transform()), RectPlacement::TopRight,
                              {InGameHudBuilder::TickerSize.x, InGameHudBuilder::TickerSize.y * 5}, {-kMargin, -300.0f})
                              ->transform();
    auto* lines = ticker->placeholder->gameObject()->AddComponent<UI::StackLayout>();
    lines->cellSize = InGameHudBuilder::TickerSize;
    lines->spacing = {0.0f, 6.0f};
    // Makes both the line template and the centre line. They hang under the ticker and not under
    // the placeholder, so the column's layout moves neither of them. The captures by reference
    // hold because the lambda is only called in this function.
    auto element = [&](const char* name, Vector2 anchor, Vector2 size, Vector2 offset) {
        auto* object = Pin(HudElement(name, tickerObject->transform()), anchor, size, offset);
        auto* e = object->AddComponent<InGameTickerElement>();
        e->textUGUI = Fill(HudText("Text", object->transform()));
        return e;
    };
    ticker->tickerElementTemplate = element("TickerElement", RectPlacement::Top, InGameHudBuilder::TickerSize, {});
    // Only the template is switched off; the centre line is a working element and stays active.
    ticker->tickerElementTemplate->gameObject()->SetActive(false);
    ticker->centerTicker = element("CenterTicker", RectPlacement::Centre, {1200.0f, 80.0f}, {0.0f, -160.0f});
    presenter.ticker = ticker;
    // A failed load is logged and goes no further: the presenter's settings stay as they were and
    // the rest of the HUD is still built.
    try {
        presenter.tickerMessageSettings = InGameTickMessageSettings::LoadShipped();
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogError(std::string("[InGameHud] ") + e.what());
    }

    // The menu button in the upper right corner, its panel opening under it.
    const Vector2 menu = InGameHudBuilder::MenuButtonSize;
    // Tall enough for the button, the gap of 16 and the panel of 360, with 4 to spare.
    auto* optionObject = Pin(HudElement("InGameOptionView", hud), RectPlacement::TopRight, {480.0f, menu.y + 380.0f}, {-kMargin, -kMargin});
    // Switched on by the presenter when it starts.
    optionObject->SetActive(false);
    auto* option = optionObject->AddComponent<InGameOptionView>();
    option->openButton = Pin(HudMenuButton("OpenButton", optionObject->transform()), RectPlacement::TopRight, menu);
    Fill(HudText("Text", option->openButton->transform(), UI::ThemeFont::Button))->SetText("≡");
    // The panel itself is active, but its parent was switched off above, so HudFadingView still
    // works on components that have not woken.
    auto* panel = Pin(HudElement("Panel", optionObject->transform()), RectPlacement::TopRight, {480.0f, 360.0f}, {0.0f, -menu.y - 16.0f});
    HudImage(panel, UI::Theme::Instance().color(UI::ThemeColor::Panel));
    // Hidden until opened: its fade drives the group's alpha (without one a shut panel stayed drawn).
    option->inGameOptionPanel = HudFadingView<InGameOptionPanel>(panel);
    // HudFadingView has already put the group on the panel. Adding another here would give the
    // view a group that the fade does not drive.
    option->panelCanvasGroup = panel->GetComponent<Platform::UI::CanvasGroup>();
    // Three lines of 100 at 20, 130 and 240 below the panel's top end at 340, which leaves the
    // same 20 at the bottom. A fourth line needs a taller panel and a taller option view.
    const Vector2 line{440.0f, 100.0f};
    option->closeButton = Pin(HudMenuButton("CloseButton", panel->transform()), RectPlacement::Top, line, {0.0f, -20.0f});
    Fill(HudText("Text", option->closeButton->transform(), UI::ThemeFont::Button))->SetText("閉じる");
    option->retireButton = Pin(HudMenuButton("RetireButton", panel->transform()), RectPlacement::Top, line, {0.0f, -130.0f});
    option->buttonText = Fill(HudText("Text", option->retireButton->transform(), UI::ThemeFont::Button));
    option->retireText = Platform::Localization::LocalizedString(InGameHudBuilder::RetireText.first, InGameHudBuilder::RetireText.second);
    option->leaveText = Platform::Localization::LocalizedString(InGameHudBuilder::LeaveText.first, InGameHudBuilder::LeaveText.second);
    option->emergencyButton = Pin(HudMenuButton("EmergencyButton", panel->transform()), RectPlacement::Top, line, {0.0f, -240.0f});
    // The caption and the status share one button: 52 at its top and 44 at its bottom fit into the
    // line's height of 100 without overlapping.
    option->emergencyButtonText = Pin(HudText("Text", option->emergencyButton->transform(), UI::ThemeFont::Button), RectPlacement::Top, {line.x - 20, 52.0f});
    option->emergencyButtonStatusText =
        Pin(HudText("Status", option->emergencyButton->transform()), RectPlacement::Bottom, {line.x - 20, 44.0f});
    presenter.optionView = option;
}

void BuildWidgets(InGamePresenter& presenter, Transform* root, Transform* hud) {
    const float width = InGameHudBuilder::TopColumnWidth;
    auto* timeObject = Pin(HudElement("TimeLeft", hud), RectPlacement::Top, {width, 80.0f}, {0.0f, -kMargin});
    HudImage(timeObject, UI::Theme::Instance().color(UI::ThemeColor::GaugeBack));
    auto* timeLeft = timeObject->AddComponent<TimeLeft>();
    timeLeft->animationPlayer = HudAnimation(timeObject, {"In"});
    auto* tween = timeObject->AddComponent<Platform::Tween::TweenAnimation>();
    // The length comes from TimeLeft's own constant, so the tween and the component's idea of the
    // remaining time cannot drift apart.
    tween->duration = TimeLeft::REST_SEC;
    timeLeft->tweenAnimation = tween;
    // TimeLeft holds the image itself and not a progress view. The bar starts empty.
    auto* gauge = HudImage(Pin(HudElement("Gauge", timeObject->transform()), RectPlacement::Centre, {width - 30.0f, 30.0f}),
                           UI::Theme::Instance().color(UI::ThemeColor::GaugeFill));
    gauge->type = Platform::UI::Image::Type::Filled;
    gauge->fillMethod = Platform::UI::Image::FillMethod::Horizontal;
    gauge->SetFillAmount(0.0f);
    timeLeft->gaugeBar = gauge;
    presenter.timeLeft = timeLeft;

    // The 90 is the time panel's height of 80 and a gap of 10.
    auto* barrierObject = Pin(HudElement("RemoveBarrier", hud), RectPlacement::Top, {width, 80.0f}, {0.0f, -kMargin - 90.0f});
    auto* barrier = barrierObject->AddComponent<RemoveBarrier>();
    auto* row = HudElement("Row", barrierObject->transform());
    RectPlacement::Fill(row);
    barrier->barrier = HudAnimation(Pin(HudElement("Barrier", row->transform()), RectPlacement::Left, {80.0f, 80.0f}), {"Change"});
    // Shown once the number of lock devices is known.
    barrierObject->SetActive(false);
    presenter.removeBarrier = barrier;

    auto* kengenObject = Pin(HudElement("KengenMessage", hud), RectPlacement::Centre, {1200.0f, 160.0f});
    auto* kengen = kengenObject->AddComponent<KengenMessage>();
    // The director sits on the message's own object. Its length and the moment of the darkening
    // are both builder constants; the moment only makes sense within that length.
    kengen->playableDirector = HudDirector(kengenObject, InGameHudBuilder::KengenMessageSeconds);
    kengen->changeDarkTiming = InGameHudBuilder::ChangeDarkTiming;
    presenter.kengenMessage = kengen;

    // Created directly under the root and without a rectangle, so unlike the other widgets it has
    // no place in the HUD's layout. Its two effects are passed on as asset references.
    auto* timeUp = GameObject::Create("TimeUpEffect", root)->AddComponent<TimeUpEffect>();
    timeUp->startEffect = Platform::Assets::AssetReference(InGameHudTemplates::TimeUpStartEffect);
    timeUp->loopEffect = Platform::Assets::AssetReference(InGameHudTemplates::TimeUpLoopEffect);
    presenter.timeUpEffect = timeUp;
}

void BuildOverlays(Transform* hud, Platform::UI::Camera* camera) {
    // The overlays cover the whole screen and take no taps.
    auto* overlayObject = HudElement("InGameOverlayView", hud);
    RectPlacement::Fill(overlayObject);
    auto* overlay = overlayObject->AddComponent<InGameOverlayView>();

    // The noise layer opens while the killer is near; its strength follows the distance.
    auto* noiseObject = HudElement("ScreenNoise", overlayObject->transform());
    RectPlacement::Fill(noiseObject);
    // Two groups are nested here: the outer one opens and closes the layer, the inner one holds
    // the strength. Nested alphas multiply, so a layer half open at the middle strength shows at
    // 0.5 * 0.5 = 0.25, and neither animator has to know about the other.
    auto* noiseGroup = noiseObject->AddComponent<Platform::UI::CanvasGroup>();
    noiseGroup->SetAlpha(0.0f);
    auto* noise = noiseObject->AddComponent<InGameScreenNoiseEffectView>();
    // The names have to be the ones that SetEnable asks for, otherwise the layer never opens.
    noise->canvasGroupTweenAnimator = HudAlphaStates(noiseObject, noiseGroup, {{"open", 1.0f}, {"close", 0.0f}}, 0.3f);
    auto* noiseImage = HudElement("Noise", noiseObject->transform());
    RectPlacement::Fill(noiseImage);
    HudImage(noiseImage, Platform::Math::Color(0.6f, 0.6f, 0.6f, 1.0f));
    auto* noiseImageGroup = noiseImage->AddComponent<Platform::UI::CanvasGroup>();
    noiseImageGroup->SetAlpha(0.0f);
    // The state names are the constants that NoiseDistances also uses, so every state that
    // SetDistance can choose exists in this animator. A new strength has to be added in both
    // places.
    std::initializer_list<std::pair<const char*, float>> strengths = {
        {InGameHudBuilder::NoiseStrong, 0.8f}, {InGameHudBuilder::NoiseMiddle, 0.5f}, {InGameHudBuilder::NoiseWeak, 0.25f}};
    noise->imageTweenAnimator = HudAlphaStates(noiseImage, noiseImageGroup, strengths, 0.3f);
    // Copied in the order given, because SetDistance stops at the first entry that reaches the
    // distance.
    for (const auto& [distance, state] : InGameHudBuilder::NoiseDistances())
        noise->propertiesArray.push_back(InGameScreenNoiseEffectView::Properties{distance, state});
    overlay->screenNoiseEffectView = noise;

    // A short frozen frame of the battle camera.
    auto* glitchObject = HudInactiveElement("GlitchNoise", overlayObject->transform());
    RectPlacement::Fill(glitchObject);
    auto* glitch = glitchObject->AddComponent<GlitchNoise>();
    glitch->image = glitchObject->AddComponent<Platform::UI::RawImage>();
    glitch->image->raycastTarget = false;
    // This camera comes from BuildCameras, so the cameras have to be built before the overlays.
    glitch->inGameCamera = camera;
    // The object is left inactive on purpose: activating it is what plays the glitch.
    overlay->GlitchNoiseEffect = glitchObject;

    // The sneaking look.
    auto* stealthObject = HudElement("StealthEffect", overlayObject->transform());
    RectPlacement::Fill(stealthObject);
    // The tint has an alpha of its own, 0.4, which the group's alpha scales. Fully open, the
    // effect therefore still lets most of the picture through.
    HudImage(stealthObject, Platform::Math::Color(0.1f, 0.1f, 0.3f, 0.4f));
    auto* stealthGroup = stealthObject->AddComponent<Platform::UI::CanvasGroup>();
    stealthGroup->SetAlpha(0.0f);
    overlay->StealthEffect = HudAlphaStates(stealthObject, stealthGroup, {{"open", 1.0f}, {"close", 0.0f}}, 0.3f);

    // The killer side's fog, one node per level of the killer's height. The levels carry no
    // animators: each switches at once.
    auto* fogObject = HudInactiveElement("ScreenFog", overlayObject->transform());
    RectPlacement::Fill(fogObject);
    auto* fog = fogObject->AddComponent<InGameScreenFog>();
    for (const auto& [level, threshold] : InGameHudBuilder::ScreenFogLevels()) {
        auto* node = HudElement("Fog" + std::to_string(static_cast<int>(level)), fogObject->transform());
        RectPlacement::Fill(node);
        // Alpha grows with the level: 0.15 for LOW, 0.3 for MIDDLE and 0.45 for HIGH.
        // InGameScreenFog swaps one node for the next, so these are full values and not amounts
        // that add up.
        HudImage(node, Platform::Math::Color(0.8f, 0.8f, 0.85f, 0.15f * static_cast<float>(level)));
        node->SetActive(false);
        InGameScreenFog::Setting setting;
        setting.thresholdHeightPercentage = threshold;
        setting.node = node;
        // NONE gets no entry, so below the lowest threshold the fog has no node to show and the
        // view stays clear.
        fog->settings[level] = setting;
    }
    // The fog is handed over inactive. Its Awake and Update only run once the overlay switches it
    // on for the killer side.
    overlay->screenFog = fogObject;

    auto* poemObject = Pin(HudElement("KillerPoem", overlayObject->transform()), RectPlacement::Centre, {1400.0f, 300.0f});
    auto* poem = poemObject->AddComponent<KillerPoem>();
    poem->playableDirector = HudDirector(poemObject, 3.0);
    overlay->killerPoem = poem;

    auto* lowObject = HudElement("InGameLowHealthOverlayView", hud);
    RectPlacement::Fill(lowObject);
    auto* low = lowObject->AddComponent<InGameLowHealthOverlayView>();
    low->effectsCanvasGroup = lowObject->AddComponent<Platform::UI::CanvasGroup>();
    // Below the low-HP line (the first threshold is replaced by the game setting), then critical.
    for (auto [name, threshold] : {std::pair{"LowHealth", 0.5f}, std::pair{"Critical", 0.2f}}) {
        auto* effect = HudElement(name, lowObject->transform());
        RectPlacement::Fill(effect);
        effect->SetActive(false);
        InGameLowHealthOverlayView::DamageScreenEffect entry;
        entry.effect = effect;
        entry.HitPointThreshold = threshold;
        // The order counts: with the two pairs swapped, the game setting would replace the
        // critical threshold and the low-health effect would keep its fixed one.
        low->screenEffects.push_back(entry);
    }

    auto* watcherObject = HudElement("WatcherOverlayView", hud);
    RectPlacement::Fill(watcherObject);
    auto* watcher = watcherObject->AddComponent<WatcherOverlayView>();
    watcher->rootCanvasGroup = watcherObject->AddComponent<Platform::UI::CanvasGroup>();

    auto* bloodObject = HudElement("InGameBloodStainView", hud);
    RectPlacement::Fill(bloodObject);
    auto* blood = bloodObject->AddComponent<InGameBloodStainView>();
    // Two sizes of stain, from 1 damage and from 3. Each gets its own pair of pictures, named
    // SmallStain0, SmallStain1, LargeStain0 and LargeStain1.
    for (auto [name, threshold] : {std::pair{"Small", 1}, std::pair{"Large", 3}}) {
        InGameBloodStainView::Effect effect;
        effect.damageThreshold = threshold;
        for (int i = 0; i < 2; ++i) {
            // One stain towards each lower corner.
            auto* stain = Pin(HudElement(std::string(name) + "Stain" + std::to_string(i), bloodObject->transform()),
                              i == 0 ? RectPlacement::BottomLeft : RectPlacement::BottomRight, {480.0f, 360.0f});
            // The state must carry this name: ScreenMarkView::PlayOneAt checks for it and skips an
            // animation that lacks it. The stain's place here is only a start, as PlayOneAt moves
            // it to the point of the hit.
            effect.animations.emplace_back(HudAnimation(stain, {InGameBloodStainView::DefaultState}));
        }
        blood->effects.push_back(effect);
    }

    auto* hitObject = HudElement("InGameHitEffectView", hud);
    RectPlacement::Fill(hitObject);
    hitObject->AddComponent<InGameHitEffectView>();

    // The killer's gauges left of the menu button in the upper right.
    auto* killerObject = Pin(HudElement("InGameKillerStatusView", hud), RectPlacement::TopRight, {500.0f, 110.0f},
                             {-kMargin * 2 - InGameHudBuilder::MenuButtonSize.x, -kMargin});
    // The offset to the left is the menu button's width and two margins, one on each side of that
    // button, so the gauges keep clear of it when its size changes.
    auto* killer = killerObject->AddComponent<InGameKillerStatusView>();
    // Two gauges of 40 with 10 above, between and below them fill the height of 110.
    killer->hpGauge = Pin(HudElement("HpGauge", killerObject->transform()), RectPlacement::Top, {480.0f, 40.0f}, {0.0f, -10.0f})
                          ->AddComponent<Platform::UI::Slider>();
    killer->timeGauge = Pin(HudElement("TimeGauge", killerObject->transform()), RectPlacement::Bottom, {480.0f, 40.0f}, {0.0f, 10.0f})
                            ->AddComponent<Platform::UI::Slider>();

}

void BuildTrackers(Transform* hud) {
    // Markers circle the middle of the screen.
    auto* ringObject = HudElement("RingCircle", hud);
    RectPlacement::Fill(ringObject);
    auto* ring = ringObject->AddComponent<RingCircle>();
    ring->placeholder = HudElement("Placeholder", ringObject->transform())->transform();
    auto* templates = HudElement("Templates", ringObject->transform());
    // The shared parent is switched off and the markers are not. They do not wake here, yet each
    // keeps its own active flag, so a copy placed under an active parent is on at once.
    templates->SetActive(false);
    // One template for each listed type, stored under that type. A type left out of the list has
    // no entry in TrackerHUDs, so a new tracker type has to be added here as well.
    for (auto type : {TrackerType::Killer, TrackerType::Tower, TrackerType::UnlockedTower, TrackerType::ItemBox, TrackerType::Exit,
                      TrackerType::Survivor, TrackerType::DetectSensing, TrackerType::Mob, TrackerType::Messenger,
                      TrackerType::Treasure, TrackerType::ImmortalKiller, TrackerType::DyingSurvivor}) {
        auto* markerObject = Pin(HudElement("Marker" + std::to_string(static_cast<int>(type)), templates->transform()),
                                 RectPlacement::Centre, {80.0f, 80.0f});
        auto* marker = markerObject->AddComponent<TrackerHUD>();
        marker->ringRadius = 400.0f;
        // The loop is fixed by type when the template is built, so it is the same for every marker
        // made from it.
        marker->loopType = InGameHudBuilder::TrackerLoopType(type);
        // The look sits on a child the marker switches on while it shows.
        auto* body = HudElement("Body", markerObject->transform());
        RectPlacement::Fill(body);
        marker->image = HudImage(body, UI::Theme::Instance().color(UI::ThemeColor::Marker));
        // The ring that pulses round the markers that call for attention.
        auto* focus = HudElement("Focus", body->transform());
        RectPlacement::Fill(focus, -10.0f);
        marker->focusImage = HudImage(focus, UI::Theme::Instance().color(UI::ThemeColor::Marker) * Platform::Math::Color(1, 1, 1, 0.4f));
        // The animation is on the body, so its states act on the picture and the ring inside it
        // and leave the angle and the distance alone. The names come from TrackerHUD's own
        // constants.
        marker->animator = HudAnimation(body, {TrackerHUD::FadeInState, TrackerHUD::FadeOutState, TrackerHUD::FocusState,
                                               TrackerHUD::FocusFastState});
        auto* angle = Pin(HudElement("Angle", markerObject->transform()), RectPlacement::Centre, {40.0f, 40.0f});
        // The pointer is a sibling of the body and the distance, so turning it tilts neither the
        // picture nor the text. Its own group lets it be hidden alone.
        marker->angleTransform = angle->transform();
        marker->angleCanvasGroup = angle->AddComponent<Platform::UI::CanvasGroup>();
        // The label is 40 high and centred 64 below the marker's middle, so it covers 44 to 84 and
        // begins 4 under the marker, whose lower edge is at 40.
        auto* distance = Pin(HudElement("Distance", markerObject->transform()), RectPlacement::Centre, {160.0f, 40.0f}, {0.0f, -64.0f});
        marker->distanceText = distance->AddComponent<Platform::UI::Text>();
        // This label is not made by HudText, so it has to be kept from taking the pointer here. It
        // also uses the theme's small size.
        marker->distanceText->raycastTarget = false;
        marker->distanceText->fontSize = UI::Theme::Instance().fontSize(UI::ThemeFont::Small);
        marker->distanceTextCanvasGroup = distance->AddComponent<Platform::UI::CanvasGroup>();
        ring->TrackerHUDs[type] = marker;
    }
}

Platform::UI::Camera* BuildCameras(Transform* root, Transform* hud) {
    auto* cameraObject = GameObject::Create("MainCamera", root);
    // Camera::main() finds the camera by this tag, and ScreenMarkView relies on that to turn world
    // positions into points on the HUD.
    cameraObject->SetTag(Platform::UI::Camera::MainCameraTag);
    auto* camera = cameraObject->AddComponent<Platform::UI::Camera>();
    cameraObject->AddComponent<Platform::CameraRig::CameraBrain>();

    // The immortal world's grey look. Its clips would move these fields; headless they hold the
    // look's full values, which "FadeIn" writes while it plays.
    auto* lookObject = HudInactiveElement("ImmortalWorldLook", root);
    // Both fades last equally long, so the grey look leaves as slowly as it comes.
    auto* lookAnimation = HudAnimation(lookObject, {"FadeIn"}, InGameHudBuilder::ImmortalWorldFadeSeconds);
    lookAnimation->AddState("FadeOut", InGameHudBuilder::ImmortalWorldFadeSeconds);
    auto* look = lookObject->AddComponent<ChangeGrayscaleBelowHierarchy>();
    look->simpleAnimation = lookAnimation;
    look->Enable = true;
    look->Amount = 0.85f;
    look->Power = 1.2f;
    look->ColorScreen = Platform::Math::Color(0.05f, 0.04f, 0.08f, 1.0f);
    look->ColorMul = Platform::Math::Color(0.75f, 0.75f, 0.85f, 1.0f);
    look->SkyAmount = 0.7f;
    look->FogMulColor = Platform::Math::Color(0.55f, 0.55f, 0.65f, 1.0f);
    look->darkFogMultiplyColor = Platform::Math::Color(0.25f, 0.25f, 0.3f, 1.0f);
    look->fogTransition = 1.0f;
    // Activated after every value is set, since the component wakes here.
    lookObject->SetActive(true);

    // The cover the camera organizer fades over the screen between cameras.
    auto* faderObject = HudInactiveElement(InGameHudBuilder::CameraFaderName, hud);
    // The cover is made before the other HUD elements and so is their first sibling: it hides the
    // battle view while they are drawn over it. Moving BuildCameras later in BuildViews would put
    // it on top of them.
    auto* faderRect = faderObject->GetComponent<Platform::UI::RectTransform>();
    faderRect->SetAnchorMin({0.0f, 0.0f});
    faderRect->SetAnchorMax({1.0f, 1.0f});
    faderRect->SetSizeDelta({0.0f, 0.0f});
    HudImage(faderObject, Platform::Math::Color::black());
    // The black picture is there from the start but transparent, so it shows only while the fade
    // raises its alpha. It takes no pointers, so touches still reach what lies under it.
    auto* fader = HudFadingView<UI::FadeBehaviour>(faderObject, InGameHudBuilder::CameraFadeSeconds);
    faderObject->SetActive(true);
    // A HUD built without the scene's installer finds its organizer made already (tests); the
    // battle scene gives the cover to the installer's organizer (InGameSceneBuilder).
    if (auto* organizer = CameraOrganizer::Instance()) organizer->fader = fader;
    return camera;
}

}  // namespace

// The states that get an icon in a survivor's row. BuildSurvivorItem draws them on one spot in
// this order, so LostConnection, the last, covers any other that is on.
std::vector<CharacterStateType> InGameHudBuilder::SurvivorStateIcons() {
    return {CharacterStateType::Dying,   CharacterStateType::Dead,      CharacterStateType::Escaped,
            CharacterStateType::Healing, CharacterStateType::SelfHealing, CharacterStateType::Unlocking,
            CharacterStateType::Unboxing, CharacterStateType::LostConnection};
}

// Each entry joins an action, the first part of its button's object name and its gamepad and
// keyboard controls. A new action also needs a case in InventoryButtonCaption and in
// InventoryButtonPlace, or it gets a blank button in the middle of the panel.
std::vector<InGameHudBuilder::ButtonBinding> InGameHudBuilder::InventoryButtons() {
    return {
        {ButtonActionType::Close, "Close", {"<Gamepad>/buttonEast", "<Keyboard>/backspace"}},
        {ButtonActionType::LeftCursorMove, "LeftCursor", {"<Gamepad>/dpad/left", "<Keyboard>/leftArrow"}},
        {ButtonActionType::UpCursorMove, "UpCursor", {"<Gamepad>/dpad/up", "<Keyboard>/upArrow"}},
        {ButtonActionType::DownCursorMove, "DownCursor", {"<Gamepad>/dpad/down", "<Keyboard>/downArrow"}},
        {ButtonActionType::RightCursorMove, "RightCursor", {"<Gamepad>/dpad/right", "<Keyboard>/rightArrow"}},
    };
}

// Covers exactly the actions of InventoryButtons; any other action gets an empty caption and not a
// null, so the result can always go to SetText.
const char* InGameHudBuilder::InventoryButtonCaption(ButtonActionType action) {
    switch (action) {
        case ButtonActionType::Close: return "閉じる";
        case ButtonActionType::LeftCursorMove: return "←";
        case ButtonActionType::RightCursorMove: return "→";
        case ButtonActionType::UpCursorMove: return "↑";
        case ButtonActionType::DownCursorMove: return "↓";
        default: return "";
    }
}

InGameHudBuilder::Placement InGameHudBuilder::InventoryButtonPlace(ButtonActionType action) {
    // Along the bottom under the grid: deselect and close on the left, the four cursor moves on
    // the right, all inside the panel.
    constexpr float margin = 30.0f, cursor = 90.0f, step = 100.0f;
    // Offsets from the right corner are negative: the cursor buttons end 330, 230, 130 and 30
    // before the panel's edge, in the order left, up, down, right. At 90 wide and 100 apart they
    // keep gaps of 10. Close starts after a margin, the deselect button and another margin.
    const Platform::Math::Vector2 left{0.0f, 0.0f}, right{1.0f, 0.0f}, cursorSize{cursor, HudButtonSize.y};
    switch (action) {
        case ButtonActionType::Close: return {left, HudButtonSize, {2 * margin + HudButtonSize.x, margin}};
        case ButtonActionType::LeftCursorMove: return {right, cursorSize, {-margin - 3 * step, margin}};
        case ButtonActionType::UpCursorMove: return {right, cursorSize, {-margin - 2 * step, margin}};
        case ButtonActionType::DownCursorMove: return {right, cursorSize, {-margin - step, margin}};
        case ButtonActionType::RightCursorMove: return {right, cursorSize, {-margin, margin}};
        // An action without a place of its own lands in the middle of the panel, where it is easy
        // to notice.
        default: return {{0.5f, 0.5f}, cursorSize, {}};
    }
}

// Upper limits of distance with the state for each, nearest first. The order is a rule: with 15 in
// front, a distance of 3 would match it at once and the strong state would never be reached. The
// names must be states of the animator made in BuildOverlays.
std::vector<std::pair<float, std::string>> InGameHudBuilder::NoiseDistances() {
    return {{5.0f, NoiseStrong}, {10.0f, NoiseMiddle}, {15.0f, NoiseWeak}};
}

// The shares of the height limit at which each level begins. Under a limit of 20 the killer gets
// LOW from 6, MIDDLE from 11 and HIGH from 16. The thresholds have to rise with the levels, since
// InGameScreenFog takes the highest one reached.
std::vector<std::pair<InGameScreenFog::LEVEL, float>> InGameHudBuilder::ScreenFogLevels() {
    return {{InGameScreenFog::LEVEL::LOW, 0.3f}, {InGameScreenFog::LEVEL::MIDDLE, 0.55f}, {InGameScreenFog::LEVEL::HIGH, 0.8f}};
}

// A dying survivor pulses fastest, the exit and the immortal killer pulse at the normal rate, and
// the other types use the default loop.
TrackerHUD::LoopType InGameHudBuilder::TrackerLoopType(TrackerType type) {
    switch (type) {
        case TrackerType::DyingSurvivor: return TrackerHUD::LoopType::FocusFast;
        case TrackerType::ImmortalKiller:
        case TrackerType::Exit: return TrackerHUD::LoopType::Focus;
        default: return TrackerHUD::LoopType::Defautl;
    }
}

InGamePresenter* InGameHudBuilder::BuildViews(Transform* root, Transform* canvas) {
    // Everything but the battle view keeps inside the screen's safe area.
    auto* hudObject = HudInactiveElement("InGameHUD", canvas);
    HudStretch(hudObject);
    hudObject->AddComponent<UI::SafeAreaAdjuster>()->adjustSelf = true;
    hudObject->SetActive(true);
    auto* hud = hudObject->transform();
    auto* presenter = GameObject::Create("InGamePresenter", root)->AddComponent<InGamePresenter>();
    // The cameras come first, both because BuildOverlays needs the camera and because the fade
    // cover has to lie under the rest of the HUD.
    auto* camera = BuildCameras(root, hud);
    BuildInput(*presenter, hud);
    BuildSurvivors(*presenter, hud);
    BuildWidgets(*presenter, root, hud);
    BuildProgress(hud);
    BuildOverlays(hud, camera);
    // The last builder before the loop below, which reaches only the fades that exist by then; its
    // `true` includes those on inactive objects. A new builder with fades belongs above that loop.
    BuildTrackers(hud);
    // The fades here have no authored targets: each fades only what is set on it.
    for (auto* fade : hud->gameObject()->GetComponentsInChildren<UI::FadeBehaviour>(true)) fade->setTargetManually = true;
    return presenter;
}

// Adds to BuildViews what belongs to a full battle scene but not to the views: input, cinematics
// and the sphere. The caller gets the presenter, and the other objects stay reachable only through
// the tree.
InGamePresenter* InGameHudBuilder::Build(Transform* root, Transform* canvas) {
    auto* presenter = BuildViews(root, canvas);
    // Found by the name that BuildViews gives it, so the two strings must stay equal. The result
    // is used without a check.
    auto* hud = canvas->Find("InGameHUD");
    auto* system = GameObject::Create("InGameInputSystem", root)->AddComponent<InGameInputSystem>();
    // The repository lives in the application context for the whole run.
    system->Inject(HudOptions().get());
    auto* player = GameObject::Create("CinematicsPlayer", root)->AddComponent<CinematicsPlayer>();
    auto* letterBoxObject = HudElement("LetterBox", hud);
    // The letter box is the HUD's last child and so lies over all the other elements while it
    // shows.
    RectPlacement::Fill(letterBoxObject);
    auto* letterBox = letterBoxObject->AddComponent<Cinematics::LetterBox>();
    // It is made after BuildViews has gone through the fades, so the flag has to be set here.
    letterBox->setTargetManually = true;
    player->letterBox = letterBox;
    // No follow target is set here, so the sphere stays centred on its own object until
    // SetFollowTarget is called.
    InGameHudBuilder::AuthorSphere(*GameObject::Create("SphereLerpController", root)->AddComponent<SphereLerpController>());
    return presenter;
}

// The immortal killer's sphere: it grows over 3 s to 40 units, its colour cuts in.
void InGameHudBuilder::AuthorSphere(SphereLerpController& sphere) {
    sphere.interpolationSwitch.period = 3.0f;
    sphere.interpolationSwitch.onValue = 40.0f;
    // This period also sets how long SphereLerpController::Out waits before it cuts the size, so a
    // longer colour fade keeps the sphere at its size for longer.
    sphere.colorSwitch.period = 1.0f;
    sphere.colorSwitch.onValue = 1.0f;
    // Factors at the full colour blend, as long as Value() returns BaseValue: the hue factor stays
    // at 1, the saturation falls to 0.3 and the value to 0.8. At half the blend the last two are
    // 0.65 and 0.9.
    sphere.h.BaseValue = 1.0f;
    sphere.s.BaseValue = 0.3f;
    sphere.v.BaseValue = 0.8f;
}

}  // namespace Orvik::Battle
