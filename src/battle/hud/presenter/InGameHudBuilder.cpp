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
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/battle/hud/RingCircle.h"
#include "src/battle/hud/cinematics/CinematicsPlayer.h"
#include "src/battle/hud/cinematics/LetterBox.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/input/InGameInputSystem.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/hud/input/VirtualPadTemplates.h"
#include "src/battle/hud/overlays/InGameBloodStainView.h"
#include "src/battle/hud/overlays/InGameHitEffectView.h"
#include "src/battle/hud/overlays/InGameKillerStatusView.h"
#include "src/battle/hud/overlays/InGameLowHealthOverlayView.h"
#include "src/battle/hud/overlays/InGameOverlayView.h"
#include "src/battle/hud/overlays/InGameScreenNoiseEffectView.h"
#include "src/battle/hud/overlays/SphereLerpController.h"
#include "src/battle/hud/overlays/WatcherOverlayView.h"
#include "src/battle/hud/presenter/InGameHudTemplates.h"
#include "src/battle/hud/survivors/InGameMissionsView.h"
#include "src/battle/hud/survivors/InGameOptionPanel.h"
#include "src/battle/hud/survivors/InGameOptionView.h"
#include "src/battle/hud/survivors/InGameSurvivorsView.h"
#include "src/battle/hud/survivors/InGameSurvivorsViewItem.h"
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
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;
using Platform::Core::Transform;
using Platform::UI::SimpleAnimation;

namespace {

// A screen element: an object with a rectangle.
GameObject* HudElement(const std::string& name, Transform* parent) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<Platform::UI::RectTransform>();
    return object;
}

// Covers its parent's whole rectangle.
void HudStretch(GameObject* object) {
    auto* rect = object->GetComponent<Platform::UI::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
}

SimpleAnimation* HudAnimation(GameObject* object, std::initializer_list<const char*> states, float length = 0.5f) {
    auto* animation = object->AddComponent<SimpleAnimation>();
    animation->playAutomatically = false;
    for (const char* state : states) animation->AddState(state, length);
    return animation;
}

Platform::UI::Text* HudText(const std::string& name, Transform* parent) {
    return HudElement(name, parent)->AddComponent<Platform::UI::Text>();
}

Platform::UI::Button* HudButton(const std::string& name, Transform* parent) {
    auto* object = HudElement(name, parent);
    auto* button = object->AddComponent<Platform::UI::Button>();
    button->SetTargetGraphic(object->AddComponent<Platform::UI::Image>());
    return button;
}

// A director that waits for its caller, over a timeline of the given length.
Platform::Timeline::PlayableDirector* HudDirector(GameObject* object, double seconds) {
    auto timeline = std::make_shared<Platform::Timeline::TimelineAsset>();
    timeline->durationMode = Platform::Timeline::TimelineAsset::DurationMode::FixedLength;
    timeline->fixedDuration = seconds;
    auto* director = object->AddComponent<Platform::Timeline::PlayableDirector>();
    director->playOnAwake = false;
    director->playableAsset = timeline;
    return director;
}

std::shared_ptr<Repository::OptionSettingRepository> HudOptions() {
    auto* container = Platform::Scenes::SceneContext::ApplicationContainer();
    return container ? container->TryResolve<Repository::OptionSettingRepository>() : nullptr;
}

void BuildInput(InGamePresenter& presenter, Transform* hud) {
    auto* viewObject = HudElement("InGameInputView", hud);
    // The layouts lay their buttons out on the whole screen.
    HudStretch(viewObject);
    auto* view = viewObject->AddComponent<InGameInputView>();
    // The battle view itself: a transparent graphic over the whole screen beneath the rest of the
    // HUD, since pointers reach only graphics; drags turn the camera, a still tap fires.
    auto* padObject = HudElement("AimingPad", hud->parent() ? hud->parent() : viewObject->transform());
    padObject->transform()->SetAsFirstSibling();
    HudStretch(padObject);
    padObject->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color(1.0f, 1.0f, 1.0f, 0.0f);
    auto* pad = padObject->AddComponent<AimingPad>();
    pad->SetControlPath(VirtualPadTemplates::TapControlPath);
    view->aimingPad = pad;
    presenter.inputView = view;
}

InGameSurvivorsViewItem* BuildSurvivorItem(const std::string& name, Transform* parent) {
    auto* object = HudElement(name, parent);
    auto* item = object->AddComponent<InGameSurvivorsViewItem>();
    item->userName = HudText("UserName", object->transform());
    item->statusRoot = HudElement("Status", object->transform())->AddComponent<UI::FadeBehaviour>();
    item->feedMessageRoot = HudElement("FeedMessage", object->transform())->AddComponent<UI::FadeBehaviour>();
    item->treasureRoot = HudElement("Treasure", object->transform());
    auto* logObject = HudElement("NameLog", object->transform());
    auto* log = logObject->AddComponent<NameLog>();
    log->animationPlayer = HudAnimation(logObject, {"Action_In", "Action_Out"});
    log->actionText = HudText("ActionText", logObject->transform());
    item->nameLog = log;
    object->SetActive(false);
    return item;
}

void BuildSurvivors(InGamePresenter& presenter, Transform* hud) {
    auto* viewObject = HudElement("InGameSurvivorsView", hud);
    auto* view = viewObject->AddComponent<InGameSurvivorsView>();
    view->playerItem = BuildSurvivorItem("PlayerItem", viewObject->transform());
    auto* content = HudElement("Content", viewObject->transform());
    view->contentRoot = content->transform();
    view->itemTemplate = BuildSurvivorItem("ItemTemplate", viewObject->transform());
    presenter.survivorsView = view;

    presenter.missionsView = HudElement("InGameMissionsView", hud)->AddComponent<InGameMissionsView>();

    auto* tickerObject = HudElement("InGameTicker", hud);
    auto* ticker = tickerObject->AddComponent<InGameTicker>();
    ticker->placeholder = HudElement("Placeholder", tickerObject->transform())->transform();
    auto element = [&](const char* name) {
        auto* object = HudElement(name, tickerObject->transform());
        auto* e = object->AddComponent<InGameTickerElement>();
        e->textUGUI = HudText("Text", object->transform());
        return e;
    };
    ticker->tickerElementTemplate = element("TickerElement");
    ticker->tickerElementTemplate->gameObject()->SetActive(false);
    ticker->centerTicker = element("CenterTicker");
    presenter.ticker = ticker;
    try {
        presenter.tickerMessageSettings = InGameTickMessageSettings::LoadShipped();
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogError(std::string("[InGameHud] ") + e.what());
    }

    auto* optionObject = HudElement("InGameOptionView", hud);
    // Switched on by the presenter when it starts.
    optionObject->SetActive(false);
    auto* option = optionObject->AddComponent<InGameOptionView>();
    option->openButton = HudButton("OpenButton", optionObject->transform());
    auto* panel = HudElement("Panel", optionObject->transform());
    option->panelCanvasGroup = panel->AddComponent<Platform::UI::CanvasGroup>();
    option->inGameOptionPanel = panel->AddComponent<InGameOptionPanel>();
    option->closeButton = HudButton("CloseButton", panel->transform());
    option->retireButton = HudButton("RetireButton", panel->transform());
    option->buttonText = HudText("Text", option->retireButton->transform());
    option->emergencyButton = HudButton("EmergencyButton", panel->transform());
    option->emergencyButtonText = HudText("Text", option->emergencyButton->transform());
    option->emergencyButtonStatusText = HudText("Status", option->emergencyButton->transform());
    presenter.optionView = option;
}

void BuildWidgets(InGamePresenter& presenter, Transform* root, Transform* hud) {
    auto* timeObject = HudElement("TimeLeft", hud);
    auto* timeLeft = timeObject->AddComponent<TimeLeft>();
    timeLeft->animationPlayer = HudAnimation(timeObject, {"In"});
    auto* tween = timeObject->AddComponent<Platform::Tween::TweenAnimation>();
    tween->duration = TimeLeft::REST_SEC;
    timeLeft->tweenAnimation = tween;
    auto* gauge = HudElement("Gauge", timeObject->transform())->AddComponent<Platform::UI::Image>();
    gauge->SetFillAmount(0.0f);
    timeLeft->gaugeBar = gauge;
    presenter.timeLeft = timeLeft;

    auto* barrierObject = HudElement("RemoveBarrier", hud);
    auto* barrier = barrierObject->AddComponent<RemoveBarrier>();
    auto* row = HudElement("Row", barrierObject->transform());
    barrier->barrier = HudAnimation(HudElement("Barrier", row->transform()), {"Change"});
    // Shown once the number of lock devices is known.
    barrierObject->SetActive(false);
    presenter.removeBarrier = barrier;

    auto* kengenObject = HudElement("KengenMessage", hud);
    auto* kengen = kengenObject->AddComponent<KengenMessage>();
    kengen->playableDirector = HudDirector(kengenObject, InGameHudBuilder::KengenMessageSeconds);
    kengen->changeDarkTiming = InGameHudBuilder::ChangeDarkTiming;
    presenter.kengenMessage = kengen;

    auto* timeUp = GameObject::Create("TimeUpEffect", root)->AddComponent<TimeUpEffect>();
    timeUp->startEffect = Platform::Assets::AssetReference(InGameHudTemplates::TimeUpStartEffect);
    timeUp->loopEffect = Platform::Assets::AssetReference(InGameHudTemplates::TimeUpLoopEffect);
    presenter.timeUpEffect = timeUp;
}

void BuildOverlays(Transform* hud) {
    auto* overlayObject = HudElement("InGameOverlayView", hud);
    auto* overlay = overlayObject->AddComponent<InGameOverlayView>();
    auto* noise = HudElement("ScreenNoise", overlayObject->transform())->AddComponent<InGameScreenNoiseEffectView>();
    overlay->screenNoiseEffectView = noise;
    overlay->GlitchNoiseEffect = HudElement("GlitchNoise", overlayObject->transform());
    overlay->GlitchNoiseEffect->SetActive(false);
    auto* poemObject = HudElement("KillerPoem", overlayObject->transform());
    auto* poem = poemObject->AddComponent<KillerPoem>();
    poem->playableDirector = HudDirector(poemObject, 3.0);
    overlay->killerPoem = poem;

    auto* lowObject = HudElement("InGameLowHealthOverlayView", hud);
    auto* low = lowObject->AddComponent<InGameLowHealthOverlayView>();
    low->effectsCanvasGroup = lowObject->AddComponent<Platform::UI::CanvasGroup>();
    // Below the low-HP line (the first threshold is replaced by the game setting), then critical.
    for (auto [name, threshold] : {std::pair{"LowHealth", 0.5f}, std::pair{"Critical", 0.2f}}) {
        auto* effect = HudElement(name, lowObject->transform());
        effect->SetActive(false);
        InGameLowHealthOverlayView::DamageScreenEffect entry;
        entry.effect = effect;
        entry.HitPointThreshold = threshold;
        low->screenEffects.push_back(entry);
    }

    auto* watcherObject = HudElement("WatcherOverlayView", hud);
    auto* watcher = watcherObject->AddComponent<WatcherOverlayView>();
    watcher->rootCanvasGroup = watcherObject->AddComponent<Platform::UI::CanvasGroup>();

    auto* bloodObject = HudElement("InGameBloodStainView", hud);
    auto* blood = bloodObject->AddComponent<InGameBloodStainView>();
    for (auto [name, threshold] : {std::pair{"Small", 1}, std::pair{"Large", 3}}) {
        InGameBloodStainView::Effect effect;
        effect.damageThreshold = threshold;
        for (int i = 0; i < 2; ++i) {
            auto* stain = HudElement(std::string(name) + "Stain" + std::to_string(i), bloodObject->transform());
            effect.animations.emplace_back(HudAnimation(stain, {InGameBloodStainView::DefaultState}));
        }
        blood->effects.push_back(effect);
    }

    auto* hitObject = HudElement("InGameHitEffectView", hud);
    hitObject->AddComponent<InGameHitEffectView>();

    auto* killerObject = HudElement("InGameKillerStatusView", hud);
    auto* killer = killerObject->AddComponent<InGameKillerStatusView>();
    killer->hpGauge = HudElement("HpGauge", killerObject->transform())->AddComponent<Platform::UI::Slider>();
    killer->timeGauge = HudElement("TimeGauge", killerObject->transform())->AddComponent<Platform::UI::Slider>();

}

void BuildTrackers(Transform* hud) {
    auto* ringObject = HudElement("RingCircle", hud);
    auto* ring = ringObject->AddComponent<RingCircle>();
    ring->placeholder = HudElement("Placeholder", ringObject->transform())->transform();
    auto* templates = HudElement("Templates", ringObject->transform());
    templates->SetActive(false);
    for (auto type : {TrackerType::Killer, TrackerType::Tower, TrackerType::UnlockedTower, TrackerType::ItemBox, TrackerType::Exit,
                      TrackerType::Survivor, TrackerType::DetectSensing, TrackerType::Mob, TrackerType::Treasure,
                      TrackerType::ImmortalKiller, TrackerType::DyingSurvivor}) {
        auto* markerObject = HudElement("Marker" + std::to_string(static_cast<int>(type)), templates->transform());
        auto* marker = markerObject->AddComponent<TrackerHUD>();
        marker->ringRadius = 400.0f;
        // The look sits on a child the marker switches on while it shows.
        auto* body = HudElement("Body", markerObject->transform());
        marker->image = body->AddComponent<Platform::UI::Image>();
        marker->animator = HudAnimation(body, {TrackerHUD::FadeInState, TrackerHUD::FadeOutState, TrackerHUD::FocusState,
                                               TrackerHUD::FocusFastState});
        auto* angle = HudElement("Angle", markerObject->transform());
        marker->angleTransform = angle->transform();
        marker->angleCanvasGroup = angle->AddComponent<Platform::UI::CanvasGroup>();
        auto* distance = HudElement("Distance", markerObject->transform());
        marker->distanceText = distance->AddComponent<Platform::UI::Text>();
        marker->distanceTextCanvasGroup = distance->AddComponent<Platform::UI::CanvasGroup>();
        ring->TrackerHUDs[type] = marker;
    }
}

void BuildCameras(Transform* root) {
    auto* cameraObject = GameObject::Create("MainCamera", root);
    cameraObject->SetTag(Platform::UI::Camera::MainCameraTag);
    cameraObject->AddComponent<Platform::UI::Camera>();
    cameraObject->AddComponent<Platform::CameraRig::CameraBrain>();
}

}  // namespace

InGamePresenter* InGameHudBuilder::BuildViews(Transform* root, Transform* canvas) {
    auto* hudObject = HudElement("InGameHUD", canvas);
    HudStretch(hudObject);
    auto* hud = hudObject->transform();
    auto* presenter = GameObject::Create("InGamePresenter", root)->AddComponent<InGamePresenter>();
    BuildCameras(root);
    BuildInput(*presenter, hud);
    BuildSurvivors(*presenter, hud);
    BuildWidgets(*presenter, root, hud);
    BuildOverlays(hud);
    BuildTrackers(hud);
    // The fades here have no authored targets: each fades only what is set on it.
    for (auto* fade : hud->gameObject()->GetComponentsInChildren<UI::FadeBehaviour>(true)) fade->setTargetManually = true;
    return presenter;
}

InGamePresenter* InGameHudBuilder::Build(Transform* root, Transform* canvas) {
    auto* presenter = BuildViews(root, canvas);
    auto* hud = canvas->Find("InGameHUD");
    auto* system = GameObject::Create("InGameInputSystem", root)->AddComponent<InGameInputSystem>();
    // The repository lives in the application context for the whole run.
    system->Inject(HudOptions().get());
    auto* player = GameObject::Create("CinematicsPlayer", root)->AddComponent<CinematicsPlayer>();
    auto* letterBox = HudElement("LetterBox", hud)->AddComponent<Cinematics::LetterBox>();
    letterBox->setTargetManually = true;
    player->letterBox = letterBox;
    // The immortal killer's sphere: it grows over 3 s to 40 units, its colour cuts in.
    auto* sphere = GameObject::Create("SphereLerpController", root)->AddComponent<SphereLerpController>();
    sphere->interpolationSwitch.period = 3.0f;
    sphere->interpolationSwitch.onValue = 40.0f;
    sphere->colorSwitch.period = 1.0f;
    sphere->colorSwitch.onValue = 1.0f;
    sphere->h.BaseValue = 1.0f;
    sphere->s.BaseValue = 0.3f;
    sphere->v.BaseValue = 0.8f;
    return presenter;
}

}  // namespace Orvik::Battle
