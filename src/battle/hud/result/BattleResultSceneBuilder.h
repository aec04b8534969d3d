#pragma once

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

    static void Build();
};

}  // namespace Orvik::Battle
