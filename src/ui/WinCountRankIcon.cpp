/*
 * Looks up a rank's sprite and waits for the icon to show it; the icon is checked first, so a
 * missing one is reported even for an unmapped rank.
 */
#include "src/ui/WinCountRankIcon.h"

#include <stdexcept>
#include <string>

namespace Orvik::UI {

Platform::Async::Task<> WinCountRankIcon::SetRank(WinCountRank rank) {
    auto* sprite = icon.get();
    if (!sprite) throw std::logic_error("WinCountRankIcon has no icon");
    auto found = iconMap.find(rank);
    if (found == iconMap.end()) throw std::out_of_range("No sprite for the win-count rank " + std::to_string(static_cast<int>(rank)));
    auto show = sprite->Show(found->second);
    co_await show;
}

}  // namespace Orvik::UI
