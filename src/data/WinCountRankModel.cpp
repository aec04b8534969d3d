/*
 * Turns a win count into a rank and its Japanese label, both fixed when the model is constructed.
 */
#include "src/data/WinCountRankModel.h"

#include <stdexcept>

namespace Orvik {
namespace {

// Thresholds are tested from the highest down, so the first match wins: 199 gives Platinum and 200
// gives Diamond. Anything below 20, negative counts included, is Bronze.
WinCountRank RankOf(std::int32_t winCount) {
    if (winCount >= 500) return WinCountRank::Prime;
    if (winCount >= 200) return WinCountRank::Diamond;
    if (winCount >= 100) return WinCountRank::Platinum;
    if (winCount >= 50) return WinCountRank::Gold;
    if (winCount >= 20) return WinCountRank::Silver;
    return WinCountRank::Bronze;
}

}  // namespace

// text_ is built from rank_, so rank_ must stay declared first in the class.
WinCountRankModel::WinCountRankModel(std::int32_t winCount) : rank_(RankOf(winCount)), text_(GetText(rank_)) {}

std::string WinCountRankModel::GetText(WinCountRank rank) {
    switch (rank) {
        case WinCountRank::Bronze: return "ブロンズ";
        case WinCountRank::Silver: return "シルバー";
        case WinCountRank::Gold: return "ゴールド";
        case WinCountRank::Platinum: return "プラチナ";
        case WinCountRank::Diamond: return "ダイアモンド";
        case WinCountRank::Prime: return "プライム";
    }
    throw std::out_of_range("rank");
}

}  // namespace Orvik
