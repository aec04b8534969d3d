#include "platform/async/ComponentCancellation.h"

#include <unordered_map>

#include "platform/core/Component.h"

namespace Platform::Async {
namespace {
std::unordered_map<const Platform::Core::Component*, CancellationTokenSource>& Sources() {
    static std::unordered_map<const Platform::Core::Component*, CancellationTokenSource> sources;
    return sources;
}
}  // namespace

CancellationToken GetCancellationTokenOnDestroy(Platform::Core::Component* component) {
    if (!component || component->IsDestroyed()) return CancellationToken::Canceled();
    auto& sources = Sources();
    auto it = sources.find(component);
    if (it != sources.end()) return it->second.Token();
    CancellationTokenSource source;
    sources.emplace(component, source);
    component->AddDestroyCallback([component] {
        auto& all = Sources();
        auto found = all.find(component);
        if (found == all.end()) return;
        auto s = found->second;
        all.erase(found);
        s.Cancel();
    });
    return source.Token();
}

}  // namespace Platform::Async
