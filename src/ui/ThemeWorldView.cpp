/*
 * Fills the palette of the battle's top-down view from theme roles, adjusting the floor, the
 * killer's reach and the opened box on the way. The result holds copies, so a theme set later
 * needs a new call.
 */
#include "src/ui/ThemeWorldView.h"

namespace Orvik::UI {

Platform::Render::WorldViewPalette ThemeWorldView::Palette(const Theme& theme) {
    Platform::Render::WorldViewPalette p;
    auto c = [&](ThemeColor role) { return theme.color(role); };
    p.floor = c(ThemeColor::StageFloor);
    // The ground is drawn without blending: a translucent floor would show the last frame.
    p.floor.a = 1.0f;
    p.wall = c(ThemeColor::StageWall);
    p.hazard = c(ThemeColor::Hazard);
    p.killer = c(ThemeColor::Killer);
    p.immortalKiller = c(ThemeColor::ImmortalKiller);
    p.survivor = c(ThemeColor::Survivor);
    p.mimicSurvivor = c(ThemeColor::MimicSurvivor);
    p.mob = c(ThemeColor::OtherCharacter);
    p.down = c(ThemeColor::Downed);
    p.facing = c(ThemeColor::Facing);
    p.local = c(ThemeColor::LocalCharacter);
    // Has to follow the killer's own colour, as only the alpha differs.
    p.killerReach = p.killer;
    p.killerReach.a = ReachAlpha;
    p.towerLocked = c(ThemeColor::TowerLocked);
    p.towerProgress = c(ThemeColor::Progress);
    p.towerUnlocked = c(ThemeColor::TowerUnlocked);
    p.itemBox = c(ThemeColor::ItemBox);
    // Darkens the channels but fixes the alpha, whatever the closed box has: a channel of 0.8
    // becomes 0.44.
    p.itemBoxOpened = {p.itemBox.r * OpenedShade, p.itemBox.g * OpenedShade, p.itemBox.b * OpenedShade, 0.8f};
    p.pickable = c(ThemeColor::Marker);
    p.exitShut = c(ThemeColor::ExitShut);
    p.exitOpen = c(ThemeColor::ExitOpen);
    return p;
}

}  // namespace Orvik::UI
