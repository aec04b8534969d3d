#pragma once
#include <cstdint>
#include <optional>

#include "platform/assets/AssetReference.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/realtime/NetworkInput.h"
#include "platform/realtime/Networked.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/ControllerInputData.h"
#include "src/network/AbstractNetworkCharacter.h"

namespace Orvik::Battle {

class InGameInputView;

// The network face of a battle character: whether a player steers it, when this peer's local
// control of it starts, and this peer's input for it. On starting it registers with the battle
// event hub and the session; on going it leaves the hub. The session side knows it only as its
// network base.
class NetworkCharacter : public Network::AbstractNetworkCharacter {
public:
    NetworkCharacter() = default;
    NetworkCharacter(const NetworkCharacter& other) : AbstractNetworkCharacter(other), defaultCamera(other.defaultCamera) {}

    // The pose, written every tick by the peer that simulates the character: only its newest value
    // is worth anything, so it rides the latest-value lane.
    Platform::Realtime::Networked<Platform::Math::Vector3> Velocity{this, "Velocity", Platform::Realtime::NetworkLane::Latest};
    Platform::Realtime::Networked<Platform::Math::Vector3> Position{this, "Position", Platform::Realtime::NetworkLane::Latest};
    Platform::Realtime::Networked<Platform::Math::Quaternion> Rotation{this, "Rotation", Platform::Math::Quaternion::identity(),
                                                                       Platform::Realtime::NetworkLane::Latest};
    // Written by the host once spawned: no player steers the character.
    Platform::Realtime::Networked<bool> IsBot{this, "IsBot", false};
    // Setting: the character's own camera.
    Platform::Assets::AssetReference defaultCamera;

    Battle::CharacterBehaviour* CharacterBehaviour() const override { return GetComponent<Battle::CharacterBehaviour>(); }
    // One value each time this peer's local control of the character becomes active.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnLocalControlActive() const override { return onLocalControlActive_; }
    // Fills this peer's input of the tick for the character it controls.
    void OnInput(Platform::Realtime::NetworkInput& input) override;
    // The tick's record of the character: the controls from the input view (none without one; the
    // aim and movement mode then stay those of the character's record) and the character's pose.
    static ControllerInputData PackInput(const Battle::CharacterBehaviour& character, const InGameInputView* view);
    void SetBot(bool value) override { IsBot = value; }
    Platform::Assets::AssetReference DefaultCamera() const override { return defaultCamera; }

    bool IsSurvivor() const override;
    bool IsInitialized() const override;
    void SetVisibilitySubject(Battle::CharacterBehaviour* subject) override;
    void SetListenerCharacter(Battle::CharacterBehaviour* listener) override;

    void Spawned() override;
    void FixedUpdateNetwork() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CheckLocalControl();
    void ApplyInput();

    Platform::Reactive::Subject<Platform::Reactive::Unit> onLocalControlActive_;
    bool localControl_ = false;
    std::optional<MasterData::InGameCharacterRole> role_;
    std::optional<std::int32_t> behaviourInstanceId_;
};

}  // namespace Orvik::Battle
