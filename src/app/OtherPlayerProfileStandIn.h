#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"

namespace Platform::Core {
class GameObject;
}
namespace Platform::UI {
class Button;
class Text;
}  // namespace Platform::UI

namespace Orvik {

// The screen another player's profile opens until the profile screens exist: it names the player
// it was opened for and closes by its button. Its template is registered at start, and the
// application context binds the profile factory to it.
class OtherPlayerProfileStandIn : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    static constexpr const char* TemplateAddress = "Assets/Orvik/UI/Profile/OtherPlayerProfile";

    OtherPlayerProfileStandIn() = default;
    OtherPlayerProfileStandIn(const OtherPlayerProfileStandIn& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Set on the template.
    Platform::Core::Ref<Platform::UI::Text> playerText;
    Platform::Core::Ref<Platform::UI::Button> closeButton;

    // The player it was opened for (the factory's argument); empty without one.
    const std::string& PlayerId() const { return playerId; }
    void Inject(Platform::DI::DiContainer& container) override;

    static std::shared_ptr<Platform::Core::GameObject> BuildTemplate();
    static void Register();
    static void Unregister();
    // Binds the profile factory to the stand-in's template in the application context.
    static void Bind(Platform::DI::DiContainer& container);

protected:
    void Start() override;

private:
    std::string playerId;
};

}  // namespace Orvik
