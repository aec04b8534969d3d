/*
 * Copies the template under the root, or returns null when the template is gone.
 */
#include "src/ui/EffectPool.h"

#include "platform/core/GameObject.h"

namespace Orvik::UI {

TapEffect* EffectPool::CreateInstance() {
    auto* original = template_.get();
    if (!original) return nullptr;
    return Platform::Core::Instantiate(original, root_.get());
}

}  // namespace Orvik::UI
