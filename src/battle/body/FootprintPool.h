#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "platform/reactive/ObjectPool.h"
#include "src/battle/body/Footprint.h"

namespace Platform::Core {
class GameObject;
class Transform;
}  // namespace Platform::Core

namespace Orvik::Battle {

// The footprints of one footprinter. New ones are copies of the template under the scene's shared
// container, so every footprinter's footprints sit under one object.
class FootprintPool : public Platform::Reactive::ObjectPool<Footprint> {
public:
    static constexpr const char* ContainerTag = "Footprint Container";
    static constexpr const char* ContainerName = "Footprint Pool";

    explicit FootprintPool(Footprint* footprintTemplate);

    // The rented footprints that still exist.
    std::vector<Footprint*> ActiveObjects() const;
    Platform::Core::GameObject* Container() const { return container.get(); }

protected:
    Footprint* CreateInstance() override;
    void OnBeforeRent(Footprint* instance) override;
    void OnBeforeReturn(Footprint* instance) override;
    void OnClear(Footprint* instance) override;

private:
    void EnsureContainer();
    void Forget(Footprint* instance);

    Platform::Core::Ref<Footprint> footprintTemplate;
    Platform::Core::Transform* root = nullptr;
    Platform::Core::Ref<Platform::Core::GameObject> container;
    std::vector<Platform::Core::Ref<Footprint>> activeObjects;
};

}  // namespace Orvik::Battle
