/*
 * Switches five objects by comparing a value with each index plus one, so the value 3 activates
 * only the object at index 2.
 */
#include "src/ui/RankNumber.h"

#include <array>
#include <stdexcept>

namespace Orvik::UI {

void RankNumber::RemapReferences(const Platform::Core::CloneMap& map) {
    rank1 = map.Map(rank1.get());
    rank2 = map.Map(rank2.get());
    rank3 = map.Map(rank3.get());
    rank4 = map.Map(rank4.get());
    rank5 = map.Map(rank5.get());
}

void RankNumber::SetRankNumber(int value) {
    const std::array<const Platform::Core::Ref<Platform::Core::GameObject>*, 5> ranks{&rank1, &rank2, &rank3, &rank4, &rank5};
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        auto* go = ranks[i]->get();
        // The check runs inside the loop: objects before the missing one are already switched,
        // later ones keep their state.
        if (!go) throw std::logic_error("RankNumber lacks the object of rank " + std::to_string(i + 1));
        go->SetActive(value == static_cast<int>(i) + 1);
    }
}

}  // namespace Orvik::UI
