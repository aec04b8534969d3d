#pragma once
#include "platform/math/Color.h"

namespace Platform::Render {

// Every colour of the top-down view in one table, so that a theme can replace them together.
// Sides differ in hue and the states of one thing in brightness, so that they read apart at a
// glance in a small window.
struct WorldViewPalette {
    using Color = Platform::Math::Color;

    // The stage. The ground is opaque: it is most of the view, and an opaque ground draws fastest.
    Color floor{0.12f, 0.14f, 0.17f, 1.0f};
    Color wall{0.70f, 0.74f, 0.80f, 0.9f};
    Color hazard{0.95f, 0.45f, 0.10f, 0.45f};
    // Characters by side; a downed survivor is drawn in `down`.
    Color killer{0.90f, 0.22f, 0.20f, 1.0f};
    Color immortalKiller{0.60f, 0.08f, 0.10f, 1.0f};
    Color survivor{0.25f, 0.65f, 0.95f, 1.0f};
    Color mimicSurvivor{0.65f, 0.45f, 0.95f, 1.0f};
    Color mob{0.78f, 0.66f, 0.50f, 1.0f};
    Color down{0.14f, 0.30f, 0.46f, 1.0f};
    Color facing{1.0f, 1.0f, 1.0f, 1.0f};
    Color local{1.0f, 0.95f, 0.35f, 1.0f};
    Color killerReach{0.90f, 0.22f, 0.20f, 0.28f};
    // Things on the stage.
    Color towerLocked{0.50f, 0.50f, 0.58f, 1.0f};
    Color towerProgress{0.92f, 0.92f, 1.0f, 1.0f};
    Color towerUnlocked{0.30f, 0.85f, 0.55f, 1.0f};
    Color itemBox{0.80f, 0.60f, 0.30f, 1.0f};
    Color itemBoxOpened{0.45f, 0.36f, 0.24f, 0.8f};
    Color pickable{0.98f, 0.85f, 0.20f, 1.0f};
    Color exitShut{0.70f, 0.15f, 0.45f, 1.0f};
    Color exitOpen{0.20f, 1.0f, 0.85f, 1.0f};
};

}  // namespace Platform::Render
