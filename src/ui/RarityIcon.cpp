#include "src/ui/RarityIcon.h"

#include <stdexcept>
#include <string>

namespace Orvik::Icon {

Platform::Async::Task<> RarityIcon::SetRarity(MasterData::Rarity rarity) {
    Platform::Core::Ref<RarityIcon> self(this);
    SetIconAlpha(0.0f);
    auto found = iconMap.find(rarity);
    if (found == iconMap.end()) throw std::out_of_range("No icon for the rarity " + std::to_string(static_cast<int>(rarity)));
    auto show = RequireIcon().Show(found->second);
    co_await show;
    if (!self) co_return;
    StartFade();
    SetCurrentAlpha(1.0f);
}

}  // namespace Orvik::Icon
