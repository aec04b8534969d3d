#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Vector2.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/hud/ButtonActionType.h"
#include "src/battle/hud/overlays/InGameScreenFog.h"
#include "src/battle/hud/trackers/TrackerHUD.h"
#include "src/battle/world/TrackerType.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

class InGamePresenter;
class SphereLerpController;

// The battle scene's HUD as the scene holds it, built by code: the presenter with its scene
// references, the input view with its aiming pad, movement stick and the inventory panel, the
// survivors view with the items' icons, HP gauges, state icons and sub gauges, the missions view,
// the ticker, the option view, the progress panels and the big sub gauge, the small widgets, the
// overlays (noise, glitch, stealth look, the killer side's fog), the tracker registry, the
// immortal world's grey look, the camera organizer's cover and the main camera driven by the
// camera rig's brain.
class InGameHudBuilder {
public:
    // Seconds into the manifestation message at which the world may change, and its length.
    static constexpr float ChangeDarkTiming = 2.0f;
    static constexpr double KengenMessageSeconds = 4.0;
    // The full-screen cover the camera organizer fades between cameras.
    static constexpr const char* CameraFaderName = "CameraFader";

    // The cells of a survivor's HP gauge.
    static constexpr int HpGaugeCells = 3;
    // The states whose icon a survivor's row shows.
    static std::vector<CharacterStateType> SurvivorStateIcons();

    // The option panel's retire and (once escaped) leave texts: string table and entry.
    static constexpr std::pair<const char*, const char*> RetireText{"Messages", "Retirement"};
    static constexpr std::pair<const char*, const char*> LeaveText{"InGame", "LeaveBattleButton"};

    // The movement stick's touch area (the lower left corner of the safe area) and the knob's reach.
    static constexpr Platform::Math::Vector2 StickAreaSize{720.0f, 540.0f};
    static constexpr float StickMovementRange = 80.0f;

    // The layout, in reference units (1080 high, inside the safe area): the survivors' column in
    // the upper left, the time left and progress panels down the top middle, the killer's gauges
    // and the menu in the upper right with the ticker under them, the inventory in the middle.
    static constexpr Platform::Math::Vector2 SurvivorItemSize{540.0f, 110.0f};
    static constexpr float TopColumnWidth = 760.0f;
    static constexpr Platform::Math::Vector2 TickerSize{620.0f, 56.0f};
    static constexpr Platform::Math::Vector2 MenuButtonSize{110.0f, 110.0f};
    static constexpr Platform::Math::Vector2 InventorySize{1100.0f, 680.0f};
    static constexpr Platform::Math::Vector2 InventoryCellSize{260.0f, 140.0f};
    static constexpr Platform::Math::Vector2 HudButtonSize{300.0f, 96.0f};
    // Where an inventory button sits on the panel: anchor (and pivot), size and offset.
    struct Placement {
        Platform::Math::Vector2 anchor;
        Platform::Math::Vector2 size;
        Platform::Math::Vector2 offset;
    };
    static Placement InventoryButtonPlace(ButtonActionType action);
    static const char* InventoryButtonCaption(ButtonActionType action);

    // The inventory panel's own buttons and their device paths.
    struct ButtonBinding {
        ButtonActionType action;
        const char* name;
        std::vector<std::string> paths;
    };
    static std::vector<ButtonBinding> InventoryButtons();

    // The noise's strength states, and the distance up to which each plays (nearest first).
    static constexpr const char* NoiseStrong = "Strong";
    static constexpr const char* NoiseMiddle = "Middle";
    static constexpr const char* NoiseWeak = "Weak";
    static std::vector<std::pair<float, std::string>> NoiseDistances();

    // The killer side's fog levels and the share of the stage's height limit each starts at.
    static std::vector<std::pair<InGameScreenFog::LEVEL, float>> ScreenFogLevels();

    // How the markers of each tracker type call for attention.
    static TrackerHUD::LoopType TrackerLoopType(TrackerType type);

    static constexpr float ImmortalWorldFadeSeconds = 2.0f;
    static constexpr float CameraFadeSeconds = 0.3f;

    // Builds the scene objects under `root` and the screen under `canvas`; returns the presenter.
    // The input system, the cinematics player and the sphere controller are the battle scene's
    // services, which its installer makes (InGameSceneBuilder). The camera organizer, when the
    // scene has one already, gets the screen cover.
    static InGamePresenter* BuildViews(Platform::Core::Transform* root, Platform::Core::Transform* canvas);
    // BuildViews and those three services made directly, for a HUD without the scene's installer.
    static InGamePresenter* Build(Platform::Core::Transform* root, Platform::Core::Transform* canvas);
    // The immortal killer's sphere as the battle authors it.
    static void AuthorSphere(SphereLerpController& sphere);
};

}  // namespace Orvik::Battle
