/*
 * Bundles what a draw yields for the stage scene and looks up the drawn lottery's name in the
 * selected locale.
 */
#include "src/gacha/stage/GachaStageSceneToken.h"

#include "platform/localization/LocalizationSettings.h"

namespace Orvik::GachaStage {

GachaStageSceneToken::GachaStageSceneToken(Items gachaResultItems, GachaStageGamingAnimationType animationType,
                                           bool hasChangePlayingStage, LotteryModel gachaModel, ::Orvik::SelectPodData selectPodData,
                                           std::int32_t totalStone)
    : gachaResultItems_(std::move(gachaResultItems)),
      animationType_(animationType),
      hasChangePlayingStage_(hasChangePlayingStage),
      gachaModel_(std::move(gachaModel)),
      selectPodData_(std::move(selectPodData)),
      totalStone_(totalStone) {}

const std::string& GachaStageSceneToken::LotteryLocalizedDisplayName() const {
    // The locale is read on each call, so a language change shows up in the next one. The returned
    // reference points into this token's own lottery model and must not outlive the token.
    return gachaModel_.DisplayName.at(Platform::Localization::LocalizationSettings::SelectedLocale().Identifier);
}

}  // namespace Orvik::GachaStage
