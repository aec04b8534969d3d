#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/audio/AtomListener.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/settings/SoundLayer.h"

namespace Orvik::Sound {

// The listener of one sound layer: owns the middleware listener the layer's sources follow. Stands
// in a scene and registers itself, or is made on demand under the sound root.
class Listener : public Platform::Core::Behaviour {
public:
    Listener() = default;
    Listener(const Listener& other);
    ~Listener() override;

    // Set in the scene.
    std::optional<SoundLayer> layer;
    bool autoStartListener = false;

    // The registered listener of each layer (by layer name); one per layer.
    static const std::map<std::string, Platform::Core::Ref<Listener>>& Listeners();
    static Listener* Get(const SoundLayer& layer);
    // The registered listener at once, else a new "Listener - {layer}" under the sound root once it
    // has started.
    static Platform::Async::Task<Listener*> GetOrCreate(SoundLayer layer);

    // Registers for `layer` at once, then adds the middleware listener once the middleware is up.
    Platform::Async::Task<> StartListener(SoundLayer layer);

    const std::optional<SoundLayer>& Layer() const { return layer; }
    // Publishes once the middleware listener exists, then completes; late subscribers hear it too.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnInitialized() const { return onInitialized_; }
    Platform::Audio::AtomListener* AudioAtomListener() const { return audioAtomListener_.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInitialized_;
    Platform::Core::Ref<Platform::Audio::AtomListener> audioAtomListener_;
};

}  // namespace Orvik::Sound
