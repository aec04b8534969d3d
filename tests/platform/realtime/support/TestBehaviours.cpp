/*
 * Registers the test templates and holds the longer bodies of the test behaviours. Each template
 * is a factory that builds an object with a NetworkObject, which carries the address, and one
 * behaviour under test.
 */
#include "tests/platform/realtime/support/TestBehaviours.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"

namespace Orvik::Testing {
namespace {

template <class T>
void RegisterProbe(const char* address) {
    // The lambda keeps the bare pointer, so address must outlive the registration; the static
    // constants passed here do.
    Platform::Assets::TemplateRegistry::Register(address, [address] {
        auto root = Platform::Core::GameObject::CreateTemplate("Probe");
        root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(address);
        root->AddComponent<T>();
        return root;
    });
}

}  // namespace

void ProbeBehaviour::RegisterTemplates() {
    RegisterProbe<ProbeBehaviour>(Address);
    RegisterProbe<DerivedProbe>(DerivedAddress);
    RegisterProbe<TrackedTransform>(TrackedTransform::Address);
}

Platform::Async::Task<> ListSceneManager::SwitchScene(Platform::Realtime::SceneRef previous,
                                                      Platform::Realtime::SceneRef next, FinishedLoading finished) {
    switches.emplace_back(previous.Index, next.Index);
    co_await Platform::Async::NextFrame();
    finished(objects);
}

void ProbeBehaviour::FixedUpdateNetwork() {
    ++ticks;
    std::int32_t value = 0;
    // On a tick without input, lastInput keeps its earlier value.
    if (GetInput(value)) {
        ++inputs;
        lastInput = value;
    }
}

void ProbeBehaviour::OnCountChanged() {
    ++countChanges;
    countsSeen.push_back(Count.Get());
}

}  // namespace Orvik::Testing
