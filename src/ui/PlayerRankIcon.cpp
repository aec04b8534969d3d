/*
 * Writes the number, then finds the grade's sprite and waits until it has been shown; both
 * components are checked before anything changes.
 */
#include "src/ui/PlayerRankIcon.h"

#include <stdexcept>
#include <string>

namespace Orvik::UI {

Platform::Async::Task<> PlayerRankIcon::SetRank(SharedModels::PlayerRankGrade rank, int number) {
    auto* numbers = rankNumber.get();
    auto* sprite = icon.get();
    if (!numbers || !sprite) throw std::logic_error("PlayerRankIcon needs its icon and rank number");
    numbers->SetRankNumber(number);
    auto found = iconMap.find(rank);
    if (found == iconMap.end()) throw std::out_of_range("No sprite for the rank grade " + std::to_string(static_cast<int>(rank)));
    // The task completes only after the sprite's own Show task has.
    auto show = sprite->Show(found->second);
    co_await show;
}

}  // namespace Orvik::UI
