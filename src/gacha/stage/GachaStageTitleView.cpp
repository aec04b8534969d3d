/*
 * Switches the title between its single-draw and ten-draw icons by the number of items in the
 * token.
 */
#include "src/gacha/stage/GachaStageTitleView.h"

#include "src/gacha/stage/GachaStageSceneToken.h"

namespace Orvik::GachaStage {

void GachaStageTitleView::Configure(const GachaStageSceneToken& sceneToken) {
    // Any count other than one, even zero, selects the ten-draw icon.
    const bool one = sceneToken.GachaResultItems().size() == 1;
    if (oneLotteryIconPlaceholder) oneLotteryIconPlaceholder->SetActive(one);
    if (tenLotteryIconPlaceholder) tenLotteryIconPlaceholder->SetActive(!one);
}

}  // namespace Orvik::GachaStage
