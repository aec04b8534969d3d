/*
 * Keeps a row of icons and a cursor into it. Initialize fills the row by cloning the authored
 * icon, Unlock moves the cursor one icon at a time, and AllUnlock runs it to the end.
 */
#include "src/battle/hud/widgets/RemoveBarrier.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Orvik::Battle {

void RemoveBarrier::RemapReferences(const Platform::Core::CloneMap& map) {
    barrier = map.Map(barrier.get());
    for (auto& animation : animations) animation = map.Map(animation.get());
}

void RemoveBarrier::Initialize(int towersSum) {
    if (!animations.empty()) return;
    auto* first = barrier.get();
    if (!first) return;
    animations.emplace_back(first);
    for (int i = 1; i < towersSum; ++i) {
        auto* copy = Platform::Core::Instantiate(first, first->transform()->parent());
        animations.emplace_back(copy);
    }
    gameObject()->SetActive(true);
}

void RemoveBarrier::Unlock(int remained) {
    // With 3 icons and index 0, remained 2 gives 2 < 3 and switches icon 0; a second 2 gives 2 + 1
    // = 3 and returns.
    const int count = static_cast<int>(animations.size());
    // A repeated count, or one that would run past the icons, switches nothing.
    if (static_cast<long long>(remained) + index >= count) return;
    if (auto* animation = animations[static_cast<std::size_t>(index)].get()) animation->Play("Change");
    ++index;
}

void RemoveBarrier::AllUnlock() {
    const int count = static_cast<int>(animations.size());
    for (int i = index; i < count; ++i) {
        if (auto* animation = animations[static_cast<std::size_t>(i)].get()) animation->Play("Change");
    }
    // With the cursor at the end, a second AllUnlock finds nothing left to play.
    index = count;
}

}  // namespace Orvik::Battle
