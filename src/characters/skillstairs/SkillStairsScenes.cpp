/*
 * Builds the skill stairs scene and its UI template in code and registers both under their
 * addresses. The scene holds only a context, an installer and a root; the installer is given the
 * template's address, which links the two registrations. The template is a tree of widgets whose
 * components refer to each other: the presenter knows the view, and the view knows the profile,
 * steps, reset button and side panel. Parts that depend on a character's state start hidden or
 * empty.
 */
#include "src/characters/skillstairs/SkillStairsScenes.h"

#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "src/characters/SkillDetail.h"
#include "src/characters/SkillIcon.h"
#include "src/characters/SkillStairsInstaller.h"
#include "src/characters/skills/NeedSkillPoint.h"
#include "src/characters/skills/SkillLevelStepper.h"
#include "src/characters/skills/SkillWidgetParts.h"
#include "src/characters/skillstairs/SkillStairsCharacterProfile.h"
#include "src/characters/skillstairs/SkillStairsPresenter.h"
#include "src/characters/skillstairs/SkillStairsSceneRoot.h"
#include "src/characters/skillstairs/SkillStairsSidePanel.h"
#include "src/characters/skillstairs/SkillStairsStep.h"
#include "src/characters/skillstairs/SkillStairsView.h"
#include "src/home/menu/ScreenParts.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::Characters {

using Home::ScreenParts;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

namespace {

// Both the width of a step and the length of its connecting line, so neighbouring numbers stay
// joined when it changes.
constexpr float StepWidth = 360.0f;

// For decoration only: raycasts are off so that the picture does not take taps from icons or
// buttons beneath it.
Platform::UI::Image* Picture(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, Color color) {
    auto* image = ScreenParts::Node(name, parent, size, position)->AddComponent<Platform::UI::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

SkillStairsStep* Step(int index, GameObject* content, float contentWidth) {
    // Steps run left to right from the content's left edge. With five steps, for example, the
    // content is 1800 wide, so index 0 is centred at -900 + 180 = -720 and index 1 at -360.
    auto* go = ScreenParts::Node("Step" + std::to_string(index), content, {StepWidth, 640.0f},
                                 {-contentWidth / 2.0f + StepWidth * (static_cast<float>(index) + 0.5f), 0.0f});
    auto* step = go->AddComponent<SkillStairsStep>();
    // The line to the next step runs from this step's number to the next one's.
    step->backLineImage = Picture("BackLine", go, {StepWidth, 8.0f}, {StepWidth / 2.0f, 250.0f}, Color(0.3f, 0.3f, 0.3f, 1.0f));
    // Lies exactly over the back line and starts with a fill of 0, so only the grey line shows
    // until the fill amount is raised.
    step->foreLineImage = Picture("ForeLine", go, {StepWidth, 8.0f}, {StepWidth / 2.0f, 250.0f}, Color(1.0f, 0.8f, 0.2f, 1.0f));
    step->foreLineImage->SetFillAmount(0.0f);
    // Ten units larger than the number's own 100, which leaves a rim of 5 units around it.
    step->numberBackgroundEffect =
        Picture("NumberBackgroundEffect", go, {110.0f, 110.0f}, {0.0f, 250.0f}, Color(1.0f, 0.8f, 0.2f, 0.6f))->gameObject();
    // Indexes start at 0 but the shown numbers at 1, so index 0 reads "1".
    ScreenParts::Label("Number", go, std::to_string(index + 1), {100.0f, 100.0f}, {0.0f, 250.0f})->raycastTarget = false;
    step->numberLockImage = Picture("NumberLockImage", go, {100.0f, 100.0f}, {0.0f, 250.0f}, Color(0.1f, 0.1f, 0.1f, 0.8f))->gameObject();
    auto* releasable = ScreenParts::Label("ReleasableText", go, "習得可能", {200.0f, 40.0f}, {0.0f, 180.0f});
    releasable->raycastTarget = false;
    releasable->gameObject()->SetActive(false);
    step->releasableText = releasable->gameObject();
    // One icon for each possible candidate, 170 units apart: the first is centred at 60 and the
    // second at -110, leaving 30 units between icons of 140.
    for (int k = 0; k < SkillStairsScenes::CandidateCount; ++k) {
        step->icons.emplace_back(SkillWidgetParts::Icon("SkillIcon" + std::to_string(k), go, {140.0f, 140.0f},
                                                        {0.0f, 60.0f - 170.0f * static_cast<float>(k)}));
    }
    // Hidden only after its children are built; they stay out of sight with it until the step is
    // activated.
    go->SetActive(false);
    return step;
}

// Makes every control the panel can show, for all its states at once, and hides those that depend
// on the selected skill. Only the back button and the panel's own background are left active.
SkillStairsSidePanel* SidePanel(GameObject* root) {
    auto* go = ScreenParts::Node("SidePanel", root, {760.0f, 900.0f}, {540.0f, -40.0f});
    go->AddComponent<Platform::UI::Image>()->color = Color(0.05f, 0.05f, 0.1f, 0.95f);
    auto* panel = go->AddComponent<SkillStairsSidePanel>();
    panel->fader = ScreenParts::AlphaFade(go);
    // The same count as the icons of a step, so each candidate can have a row. Rows of 180 are 200
    // apart: the first is centred at 320 and the second at 120.
    for (int k = 0; k < SkillStairsScenes::CandidateCount; ++k) {
        auto* row = SkillWidgetParts::Detail("SkillDetail" + std::to_string(k), go, {700.0f, 180.0f},
                                             {0.0f, 320.0f - 200.0f * static_cast<float>(k)});
        row->gameObject()->SetActive(false);
        panel->skillDetails.emplace_back(row);
    }
    auto* attention = ScreenParts::Node("AttentionRoot", go, {700.0f, 50.0f}, {0.0f, -260.0f});
    panel->attentionText = ScreenParts::Label("AttentionText", attention, "", {700.0f, 50.0f}, {});
    attention->SetActive(false);
    panel->attentionRoot = attention;
    panel->levelStepper = SkillWidgetParts::Stepper("LevelStepper", go, {0.0f, -120.0f});
    panel->levelStepper->gameObject()->SetActive(false);
    panel->stepUpPoint = SkillWidgetParts::NeedPoint("StepUpPoint", go, {-200.0f, -360.0f});
    panel->stepUpPoint->gameObject()->SetActive(false);
    // The learn and level-up buttons occupy the same place, so at most one of them should be
    // active at a time. Both start hidden.
    panel->learnButton = SkillWidgetParts::Button("LearnButton", go, "習得", {160.0f, -360.0f});
    panel->levelUpButton = SkillWidgetParts::Button("LevelUpButton", go, "強化", {160.0f, -360.0f});
    panel->learnButton->gameObject()->SetActive(false);
    panel->levelUpButton->gameObject()->SetActive(false);
    panel->backButton = SkillWidgetParts::Button("BackButton", go, "戻る", {-260.0f, 400.0f}, {180.0f, 70.0f});
    return panel;
}

// Adding the installer to the context's list is what lets its bindings reach the scene; the scene
// root resolves its UI factory from the container when it is injected.
void BuildCharacterSkill() {
    auto* context = GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    auto* installer = GameObject::Create("SkillStairsInstaller")->AddComponent<SkillStairsInstaller>();
    installer->characterSkillUITemplateAssetReference = Platform::Assets::AssetReference(SkillStairsScenes::SkillStairsUIAddress);
    context->monoInstallers.emplace_back(installer);
    GameObject::Create("CharacterSkillScene")->AddComponent<SkillStairsSceneRoot>();
}

}  // namespace

std::shared_ptr<GameObject> SkillStairsScenes::SkillStairsUITemplate() {
    // Filled in by Screen through the pointer argument, then handed to the view, which the
    // presenter asks to fade in.
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("SkillStairsUI", HeaderMode::UIScene, FooterMode::UIScene, &fader);
    auto* view = root->AddComponent<SkillStairsView>();
    view->fader = fader;

    auto* profileObject = ScreenParts::Node("CharacterProfile", root.get(), {600.0f, 140.0f}, {-620.0f, 380.0f});
    auto* profile = profileObject->AddComponent<SkillStairsCharacterProfile>();
    auto* iconObject = ScreenParts::Node("CharacterIcon", profileObject, {120.0f, 120.0f}, {-230.0f, 0.0f});
    // The sprite and the Image it draws into are on the same object, and the profile refers to the
    // sprite, not to the Image.
    auto* sprite = iconObject->AddComponent<UI::AsyncSprite>();
    sprite->icon = iconObject->AddComponent<Platform::UI::Image>();
    profile->characterIcon = sprite;
    profile->characterName = ScreenParts::Label("CharacterName", profileObject, "", {400.0f, 50.0f}, {80.0f, 30.0f});
    ScreenParts::Label("SkillPointLabel", profileObject, "スキルポイント", {240.0f, 40.0f}, {0.0f, -30.0f});
    profile->skillPoint = ScreenParts::Label("SkillPoint", profileObject, "0", {120.0f, 40.0f}, {200.0f, -30.0f});
    view->characterProfile = profile;

    // The steps scroll across in a viewport left of the side panel.
    auto* viewport = ScreenParts::Node("Viewport", root.get(), {1100.0f, 680.0f}, {-360.0f, -60.0f});
    // Exactly as wide as all the steps together, so the last step ends at the content's right
    // edge.
    const float contentWidth = StepWidth * static_cast<float>(StepCount);
    // Starts scrolled to the first step: with a content width of 1800 the centre is 900 - 550 =
    // 350, so the left edge is at -550, the left edge of the 1100-wide viewport.
    auto* content = ScreenParts::Node("Content", viewport, {contentWidth, 660.0f}, {contentWidth / 2.0f - 550.0f, 0.0f});
    auto* scroll = viewport->AddComponent<Platform::UI::ScrollRect>();
    scroll->viewport = viewport->GetComponent<Platform::UI::RectTransform>();
    scroll->content = content->GetComponent<Platform::UI::RectTransform>();
    view->scrollRect = scroll;
    // Added in index order, so a position in stepViews matches the step's place on screen.
    for (int k = 0; k < StepCount; ++k) view->stepViews.emplace_back(Step(k, content, contentWidth));

    view->resetButton = SkillWidgetParts::Button("ResetButton", root.get(), "リセット", {-160.0f, 380.0f}, {240.0f, 90.0f});
    view->sidePanel = SidePanel(root.get());

    auto* presenter = root->AddComponent<SkillStairsPresenter>();
    // The presenter's only authored reference; it reaches the other widgets through the view.
    presenter->view = view;
    return root;
}

// Lists the template's address only; the scene's address is not included.
std::vector<std::string> SkillStairsScenes::Addresses() { return {SkillStairsUIAddress}; }

// The two belong together: the scene's installer refers to the template by address, so a scene
// registered alone would have no screen to make.
void SkillStairsScenes::Register() {
    Platform::Scenes::SceneRegistry::Register(SceneAddress, BuildCharacterSkill);
    Platform::Assets::TemplateRegistry::Register(SkillStairsUIAddress, [] { return SkillStairsUITemplate(); });
}

// Must mirror Register, or an address added there would stay registered after this call.
void SkillStairsScenes::Unregister() {
    Platform::Scenes::SceneRegistry::Unregister(SceneAddress);
    Platform::Assets::TemplateRegistry::Unregister(SkillStairsUIAddress);
}

}  // namespace Orvik::Characters
