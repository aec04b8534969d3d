/*
 * Keeps a registry of listeners keyed by layer name and gives each one a middleware listener.
 * GetOrCreate returns the registered listener or builds one, Start deals with those placed in a
 * scene, and OnDestroy removes the entry. StartListener registers before it waits for the
 * middleware, so a lookup made meanwhile finds the same listener, though its middleware listener
 * may not exist yet.
 */
#include "src/sound/Listener.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/audio/AtomListener.h"
#include "platform/audio/AudioMiddleware.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/sound/SoundRoot.h"

namespace Orvik::Sound {

using Platform::Async::Task;
using Platform::Core::Ref;

namespace {

constexpr double kMiddlewarePollSeconds = 0.1;

std::map<std::string, Ref<Listener>>& Registry() {
    static Platform::Core::EngineLocal<std::map<std::string, Ref<Listener>>> listenersPerEngine;
    auto& listeners = listenersPerEngine.Get();
    // This initializer runs once, so the shutdown hook that clears the map is added a single time
    // however often Registry is called.
    static const bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { listenersPerEngine.Get().clear(); });
        return true;
    }();
    (void)listening;
    return listeners;
}

// Holds a Ref across the wait, so a listener destroyed meanwhile comes back as null.
Task<Listener*> AwaitStart(Ref<Listener> listener, Task<> start) {
    co_await start;
    co_return listener.get();
}

}  // namespace

// The copy starts with its own unfired initialization subject and no middleware listener.
Listener::Listener(const Listener& other) : Behaviour(other), layer(other.layer), autoStartListener(other.autoStartListener) {}

Listener::~Listener() = default;

const std::map<std::string, Ref<Listener>>& Listener::Listeners() { return Registry(); }

Listener* Listener::Get(const SoundLayer& layer) {
    auto& registry = Registry();
    auto it = registry.find(layer.Name());
    if (it == registry.end()) return nullptr;
    // Null when the registered listener has been destroyed; GetOrCreate then makes a new one,
    // whose StartListener overwrites the entry.
    return it->second.get();
}

Task<Listener*> Listener::GetOrCreate(SoundLayer layer) {
    if (Listener* existing = Get(layer)) co_return existing;
    auto* object = Platform::Core::GameObject::Create("Listener - " + layer.Name());
    if (auto* root = SoundRoot::Instance()) object->transform()->SetParent(root->transform(), true);
    auto* listener = object->AddComponent<Listener>();
    Ref<Listener> ref(listener);
    auto start = listener->StartListener(std::move(layer));
    co_return co_await AwaitStart(ref, start);
}

Task<> Listener::StartListener(SoundLayer newLayer) {
    layer = newLayer;
    Registry()[newLayer.Name()] = Ref<Listener>(this);
    Ref<Listener> self(this);
    // Never gives up: the middleware may take a while to start.
    while (!Platform::Audio::AudioMiddleware::IsInitialized()) {
        co_await Platform::Async::Delay(kMiddlewarePollSeconds);
        // The component can be destroyed during the delay, so this check has to come before any
        // member is touched again.
        if (!self) co_return;
    }
    audioAtomListener_ = gameObject()->AddComponent<Platform::Audio::AtomListener>();
    onInitialized_.OnNext({});
    // An AsyncSubject delivers its last value on completion, so without this call subscribers
    // would hear nothing.
    onInitialized_.OnCompleted();
}

void Listener::Start() {
    if (!layer) return;
    auto& registry = Registry();
    auto it = registry.find(layer->Name());
    // Another live listener already holds the layer, so this one removes its whole game object.
    // Finding itself in the registry is fine.
    if (it != registry.end() && it->second && it->second.get() != this) {
        Platform::Core::Object::Destroy(gameObject());
        return;
    }
    // Without the flag a scene listener stays unregistered until StartListener is called.
    if (autoStartListener) StartListener(*layer).Forget();
}

void Listener::OnDestroy() {
    if (!layer) return;
    auto& registry = Registry();
    auto it = registry.find(layer->Name());
    // A rejected duplicate must not erase the entry of the listener that holds the layer, so only
    // its own entry or a dead one goes.
    if (it != registry.end() && (it->second.get() == this || !it->second)) registry.erase(it);
}

}  // namespace Orvik::Sound
