#pragma once
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"

namespace Orvik {

// The container of one created object: a child of the container that created it, holding what
// that creation alone binds (a screen's argument, its installers' bindings). It lives, and is
// disposed, with the object.
class GameObjectContext : public Platform::Core::Behaviour {
public:
    GameObjectContext() = default;
    GameObjectContext(const GameObjectContext&) = delete;
    ~GameObjectContext() override;

    Platform::DI::DiContainer* Container() const { return container_.get(); }

    // Gives `root` a context under `parent`: `bind` runs first, then the installers on the object
    // and below it, then every component is injected and the non-lazy bindings are built.
    static GameObjectContext* Install(Platform::DI::DiContainer& parent, Platform::Core::GameObject* root,
                                      const std::function<void(Platform::DI::DiContainer&)>& bind);

protected:
    void OnDestroy() override;

private:
    void Release();
    std::unique_ptr<Platform::DI::DiContainer> container_;
};

}  // namespace Orvik
