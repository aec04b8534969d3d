#include "platform/async/ComponentCancellation.h"

#include <memory>

#include "platform/core/Component.h"

namespace Platform::Async {
namespace {
// The component keeps its own source, freed with it: nothing keyed by its address can outlive it
// and be handed to a later component at the same address.
const char kDestroyTokenKey = 0;
}  // namespace

CancellationToken GetCancellationTokenOnDestroy(Platform::Core::Component* component) {
    if (!component || component->IsDestroyed()) return CancellationToken::Canceled();
    std::shared_ptr<void>& slot = component->Attachment(&kDestroyTokenKey);
    if (slot) return std::static_pointer_cast<CancellationTokenSource>(slot)->Token();
    auto source = std::make_shared<CancellationTokenSource>();
    slot = source;
    std::weak_ptr<CancellationTokenSource> weak = source;
    component->AddDestroyCallback([weak] {
        if (auto s = weak.lock()) s->Cancel();
    });
    return source->Token();
}

}  // namespace Platform::Async
