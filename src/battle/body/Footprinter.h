#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Disposables.h"

namespace Orvik::Battle {

class Footprint;
class FootprintPool;

// Leaves pooled footprints behind a running body, at fixed distance and time steps. Their fade time
// is the gameplay signal: the body sets it from what the local observer may see, and a change
// reaches the footprints already on the ground at once.
class Footprinter : public Platform::Core::Behaviour {
public:
    // Effective fade time while debugging.
    static constexpr float DebugFadeTime = 10.0f;

    Footprinter();
    // A copy starts without footprints, from the origin and time 0.
    Footprinter(const Footprinter& other);
    ~Footprinter() override;

    // The footprint object to copy.
    Platform::Core::Ref<Footprint> footprintTemplate;
    // Minimum distance from the last footprint, metres.
    float distanceThreshold = 1.0f;
    // Minimum time since the last footprint, seconds.
    float timeThreshold = 0.25f;

    // One placement step; the walking body calls it each frame while it runs on the ground.
    void Tick();
    // The new fade time applies to the footprints on the ground at once.
    void SetFadeTime(float value);
    void SetXRay(bool value);
    // How strongly this body's footprints show, in [0, 1] (outside values clamped): scales their
    // opacity on top of the fade, new and existing ones alike. A skill lowers it for its owner.
    void SetStrength(float value);
    float Strength() const { return strength; }
    void SetDebug(bool enabled);
    bool Debugging() const { return debugging; }
    bool XRay() const { return xRay; }
    // 10 while debugging, else the fade time set.
    float FadeTime() const { return debugging ? DebugFadeTime : fadeTime; }
    // The footprints on the ground; empty before the first one.
    std::vector<Footprint*> ActiveFootprints() const;
    // Made on first use; none before.
    FootprintPool* Pool() const { return pool.get(); }

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    FootprintPool& EnsurePool();
    void DropRemovals();

    Platform::Math::Vector3 lastPos = Platform::Math::Vector3::zero();
    float lastTime = 0.0f;
    std::unique_ptr<FootprintPool> pool;
    float fadeTime = 0.0f;
    bool xRay = false;
    bool debugging = false;
    float strength = 1.0f;
    // One return-to-pool subscription per pooled footprint, replaced when it is rented again.
    std::unordered_map<const Footprint*, Platform::Reactive::DisposablePtr> removals_;
};

}  // namespace Orvik::Battle
