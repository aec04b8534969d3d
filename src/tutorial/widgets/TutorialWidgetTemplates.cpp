/*
 * Builds the three tutorial widgets in code and registers a builder for each under its asset
 * address. Register also adds a placer that puts a TutorialInstaller with the same addresses on
 * the application context, which ties the installer's factories to these templates. Each builder
 * starts from a shared canvas root, adds the widget component and fills its references with the
 * nodes it creates. The two message widgets fade through their root, while the panel switches its
 * covers by activating them.
 */
#include "src/tutorial/widgets/TutorialWidgetTemplates.h"
#include "src/ui/ScreenCanvas.h"

#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scenes/SceneContext.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/app/ApplicationContextInstallers.h"
#include "src/tutorial/widgets/TutorialCharacterMessage.h"
#include "src/tutorial/widgets/TutorialInstaller.h"
#include "src/tutorial/widgets/TutorialPanel.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CanvasGroupAlphaTween.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Tutorial {

using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;
using Template = UI::UITemplates::Template;

namespace {

// Register and Unregister must use the same name, as the placer is removed by it.
constexpr const char* PlacerName = "Tutorial";

// The position is that of the node's centre, measured from the parent's centre; left out, it is
// zero.
GameObject* Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {}) {
    auto* go = GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<Platform::UI::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

// Pictures and texts of these widgets never take taps: the battle controls below stay usable.
Platform::UI::Image* Backdrop(GameObject* go, Color color, bool takesTaps = false) {
    auto* image = go->AddComponent<Platform::UI::Image>();
    image->color = color;
    image->raycastTarget = takesTaps;
    return image;
}

Platform::UI::Text* Label(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    auto* label = Node(name, parent, size, position)->AddComponent<Platform::UI::Text>();
    label->raycastTarget = false;
    return label;
}

// An alpha fade of `go` and everything below it, hidden as built.
UI::FadeBehaviour* AlphaFade(GameObject* go, float seconds) {
    // Alpha 0 hides the group, and the two flags keep it from taking input, so a message does not
    // stop taps meant for the screen below.
    auto* group = go->AddComponent<Platform::UI::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->interactable = false;
    group->blocksRaycasts = false;
    auto* tween = go->AddComponent<Platform::Tween::TweenAnimation>();
    tween->duration = seconds;
    tween->ease = Platform::Tween::Ease::OutQuad;
    auto* binding = go->AddComponent<UI::CanvasGroupAlphaTween>();
    binding->tween = tween;
    binding->group = group;
    return go->AddComponent<UI::FadeBehaviour>();
}

Template CanvasRoot(const std::string& name) {
    auto root = GameObject::CreateTemplate(name);
    // The root spans the reference size, so nodes placed directly on it are positioned in
    // reference units from the screen's centre.
    root->AddComponent<Platform::UI::RectTransform>()->SetSizeDelta({UI::UITemplates::ReferenceWidth, UI::UITemplates::ReferenceHeight});
    Orvik::UI::ScreenCanvas::AddTo(root.get(), TutorialWidgetTemplates::SortingOrder);
    return root;
}

// Where each masked button sits on its screen. The footer's three are the footer's own; the others
// belong to screens still to come, and move with them.
struct Hole {
    TutorialPanel::MaskType type;
    const char* name;
    Vector2 position;
    Vector2 size;
};
// One row per MaskType; for a type without a row MaskButton would answer null. A second row of the
// same type would replace the first in maskMap, leaving the first cover out of reach. A hole has
// to lie within the reference area, or a strip in Cover gets a negative size.
constexpr Hole kHoles[] = {
    {TutorialPanel::MaskType::GotoHomeButton, "GotoHomeButton", {-720.0f, -470.0f}, {260.0f, 120.0f}},
    {TutorialPanel::MaskType::GotoCharacterTopButton, "GotoCharacterTopButton", {-420.0f, -470.0f}, {260.0f, 120.0f}},
    {TutorialPanel::MaskType::GotoGachaTopButton, "GotoGachaTopButton", {420.0f, -470.0f}, {260.0f, 120.0f}},
    {TutorialPanel::MaskType::SelectCharacterButton, "SelectCharacterButton", {-560.0f, 120.0f}, {300.0f, 300.0f}},
    {TutorialPanel::MaskType::OpenStoryListButton, "OpenStoryListButton", {700.0f, -300.0f}, {320.0f, 100.0f}},
    {TutorialPanel::MaskType::SelectStoryButton, "SelectStoryButton", {0.0f, 200.0f}, {900.0f, 140.0f}},
    {TutorialPanel::MaskType::SelectPortableItemButton, "SelectPortableItemButton", {-560.0f, 0.0f}, {200.0f, 200.0f}},
    {TutorialPanel::MaskType::DrawGacha10Button, "DrawGacha10Button", {500.0f, -320.0f}, {420.0f, 140.0f}},
    {TutorialPanel::MaskType::SelectGachaCurrencyButton, "SelectGachaCurrencyButton", {0.0f, -100.0f}, {420.0f, 140.0f}},
};

// A full-screen cover in four strips round the hole, with the one button in the hole.
GameObject* Cover(GameObject* root, const Hole& hole) {
    const float width = UI::UITemplates::ReferenceWidth, height = UI::UITemplates::ReferenceHeight;
    auto* cover = Node(hole.name, root, {width, height});
    const Color shade(0.0f, 0.0f, 0.0f, 0.6f);
    // Edges are measured from the centre. GotoHomeButton at (-720, -470), 260 by 120, gives left
    // -850, right -590, bottom -530 and top -410.
    const float left = hole.position.x - hole.size.x / 2, right = hole.position.x + hole.size.x / 2;
    const float bottom = hole.position.y - hole.size.y / 2, top = hole.position.y + hole.size.y / 2;
    const float halfW = width / 2, halfH = height / 2;
    // Above and Below take the full width, Left and Right only the hole's height, so the strips
    // meet without overlapping and the shade is nowhere doubled. Each strip's size is the distance
    // between two edges and its position their midpoint: for GotoHomeButton, Above is halfH + 410
    // high and centred at (halfH - 410) / 2. All four take taps, which keeps the screen beneath
    // from being pressed outside the hole.
    Backdrop(Node("Above", cover, {width, halfH - top}, {0.0f, (top + halfH) / 2}), shade, true);
    Backdrop(Node("Below", cover, {width, bottom + halfH}, {0.0f, (bottom - halfH) / 2}), shade, true);
    Backdrop(Node("Left", cover, {left + halfW, hole.size.y}, {(left - halfW) / 2, hole.position.y}), shade, true);
    Backdrop(Node("Right", cover, {halfW - right, hole.size.y}, {(right + halfW) / 2, hole.position.y}), shade, true);
    auto* button = Node("Button", cover, hole.size, hole.position);
    // Zero alpha lets the real control show through, while the image still serves as the button's
    // tap target. The tap thus lands on this button, the one MaskButton returns, and not on the
    // control beneath.
    button->AddComponent<Platform::UI::Button>()->SetTargetGraphic(Backdrop(button, Color(1.0f, 1.0f, 1.0f, 0.0f), true));
    // Down as built; MaskButton raises the one it is asked for.
    cover->SetActive(false);
    return cover;
}

}  // namespace

Template TutorialWidgetTemplates::TutorialTaskMessageTemplate() {
    auto root = CanvasRoot("TutorialTaskMessage");
    auto* widget = root->AddComponent<TutorialTaskMessage>();
    auto* line = Node("Line", root.get(), {720.0f, 96.0f}, {-560.0f, 300.0f});
    Backdrop(line, Color(0.0f, 0.0f, 0.0f, 0.7f));
    // On the root, so that it also covers the mark, whose own fade is nested in it: the mark can
    // appear by itself, yet the line's fade-out takes it away too.
    widget->fader = AlphaFade(root.get(), 0.3f);
    widget->messageText = Label("Message", line, {600.0f, 80.0f}, {40.0f, 0.0f});
    // In the 720-wide line the mark spans -346 to -274 and the text -260 to 340, so they do not
    // overlap.
    auto* mark = Node("Achievement", line, {72.0f, 72.0f}, {-310.0f, 0.0f});
    Backdrop(mark, Color(1.0f, 0.8f, 0.2f, 1.0f));
    Label("Check", mark, {72.0f, 72.0f}, {})->SetText("✓");
    widget->achievementFader = AlphaFade(mark, 0.2f);
    return root;
}

Template TutorialWidgetTemplates::TutorialCharacterMessageTemplate() {
    auto root = CanvasRoot("TutorialCharacterMessage");
    auto* widget = root->AddComponent<TutorialCharacterMessage>();
    widget->fader = AlphaFade(root.get(), 0.3f);
    auto* panel = Node("Panel", root.get(), {1400.0f, 240.0f}, {0.0f, -330.0f});
    Backdrop(panel, Color(0.0f, 0.0f, 0.0f, 0.75f));
    // Within the 1400-wide panel the picture spans -680 to -460 and the text -430 to 670.
    auto* holder = Node("ImageRoot", panel, {220.0f, 220.0f}, {-570.0f, 0.0f});
    widget->imageRoot = holder;
    auto* picture = Node("Image", holder, {220.0f, 220.0f});
    auto* sprite = picture->AddComponent<UI::AsyncSprite>();
    sprite->icon = Backdrop(picture, Color::white());
    widget->image = sprite;
    widget->messageText = Label("Message", panel, {1100.0f, 200.0f}, {120.0f, 0.0f});
    return root;
}

Template TutorialWidgetTemplates::TutorialPanelTemplate() {
    auto root = CanvasRoot("TutorialPanel");
    auto* panel = root->AddComponent<TutorialPanel>();
    for (const auto& hole : kHoles) panel->maskMap[hole.type] = Cover(root.get(), hole);
    return root;
}

void TutorialWidgetTemplates::Register() {
    using Platform::Assets::TemplateRegistry;
    TemplateRegistry::Register(TutorialTaskMessageAddress, [] { return TutorialTaskMessageTemplate(); });
    TemplateRegistry::Register(TutorialCharacterMessageAddress, [] { return TutorialCharacterMessageTemplate(); });
    TemplateRegistry::Register(TutorialPanelAddress, [] { return TutorialPanelTemplate(); });
    ApplicationContextInstallers::Add(PlacerName, [](Platform::Scenes::SceneContext& context) {
        auto* installer = GameObject::Create("TutorialInstaller")->AddComponent<TutorialInstaller>();
        installer->tutorialPanelTemplateAssetReference = Platform::Assets::AssetReference(TutorialPanelAddress);
        installer->tutorialTaskMessageAsset = Platform::Assets::AssetReference(TutorialTaskMessageAddress);
        installer->tutorialCharacterMessageAsset = Platform::Assets::AssetReference(TutorialCharacterMessageAddress);
        // The references are set before the installer joins the list, since InstallBindings passes
        // them to the factories.
        context.monoInstallers.emplace_back(installer);
    });
}

void TutorialWidgetTemplates::Unregister() {
    using Platform::Assets::TemplateRegistry;
    TemplateRegistry::Unregister(TutorialTaskMessageAddress);
    TemplateRegistry::Unregister(TutorialCharacterMessageAddress);
    TemplateRegistry::Unregister(TutorialPanelAddress);
    ApplicationContextInstallers::Remove(PlacerName);
}

}  // namespace Orvik::Tutorial
