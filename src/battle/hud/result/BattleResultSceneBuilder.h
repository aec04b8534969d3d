#pragma once
#include "platform/math/Vector2.h"

namespace Orvik::Battle {

// Builds the battle result scene as the scene asset lays it out: its context with the result
// installer, the root, the screen with the result view, the presenter with its four panel
// templates, and the 3-D background.
class BattleResultSceneBuilder {
public:
    static constexpr const char* WinMusicCueName = "BGM_Result_Win";
    static constexpr const char* LoseMusicCueName = "BGM_Result_Lose";
    static constexpr const char* MusicCueSheetAddress = "Assets/Orvik/Sound/CueSheets/BGM";
    // Seconds of each banner and badge animation.
    static constexpr float AnimationSeconds = 1.0f;
    // Seconds of the rate-change panel's fade timelines.
    static constexpr double RateFadeSeconds = 0.5;
    static constexpr float GrowthTweenPower = 2.0f;
    // The rank grade sprites are "<prefix><grade name>".
    static constexpr const char* RankIconPrefix = "Assets/Orvik/UI/RankIcons/";

    // The layout, in reference units (1080 high): the list of five rows in the middle, under the
    // banner, a result mark beside each survivor's row, and the buttons along the bottom.
    static constexpr Platform::Math::Vector2 RowSize{1100.0f, 120.0f};
    static constexpr float RowPitch = 136.0f;
    static constexpr Platform::Math::Vector2 BadgeSize{200.0f, 120.0f};
    static constexpr Platform::Math::Vector2 RowsSize{1320.0f, 664.0f};
    static constexpr Platform::Math::Vector2 RowsOffset{-60.0f, 0.0f};
    static constexpr Platform::Math::Vector2 ButtonSize{380.0f, 120.0f};
    static constexpr float ButtonMargin = 60.0f;

    static void Build();
};

}  // namespace Orvik::Battle
