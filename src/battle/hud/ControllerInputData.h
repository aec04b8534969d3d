#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/realtime/NetworkCodec.h"
#include "src/battle/hud/ButtonActionType.h"

namespace Orvik::Battle {

// One player's controls and pose for one network tick: 22 little-endian 32-bit words, floats as
// they stand (not fixed point), a bool in the low byte of its word.
struct ControllerInputData {
    static constexpr std::size_t Words = 22;
    static constexpr std::size_t Bytes = Words * 4;

    Platform::Math::Vector2 LStick;
    float Pitch = 0.0f;
    float Yaw = 0.0f;
    bool Aiming = false;
    std::int32_t Movement = 0;  // a CharacterMovement value
    Platform::Math::Vector3 Position;
    Platform::Math::Quaternion Rotation;
    Platform::Math::Vector3 Velocity;
    bool Grounded = false;
    bool AimIKEnabled = false;
    Platform::Math::Vector3 FocusPosition;
    ButtonActionType ButtonBits = ButtonActionType::None;

    // Bits 0 to 18 only: the readers of the others take them from the applied record.
    bool JumpPressed() const { return Has(ButtonActionType::Jump); }
    bool AttackPressed() const { return Has(ButtonActionType::Attack); }
    bool RisePressed() const { return Has(ButtonActionType::Rise); }
    bool FallPressed() const { return Has(ButtonActionType::Fall); }
    bool PossessPressed() const { return Has(ButtonActionType::Possess); }
    bool SkillPressed() const { return Has(ButtonActionType::Skill); }
    bool MovementPressed() const { return Has(ButtonActionType::Movement); }
    bool InventoryPressed() const { return Has(ButtonActionType::Inventory); }
    bool ContextualPressed() const { return Has(ButtonActionType::Contextual); }
    bool ClosePressed() const { return Has(ButtonActionType::Close); }
    bool LeftCursorMovePressed() const { return Has(ButtonActionType::LeftCursorMove); }
    bool UpCursorMovePressed() const { return Has(ButtonActionType::UpCursorMove); }
    bool DownCursorMovePressed() const { return Has(ButtonActionType::DownCursorMove); }
    bool RightCursorMovePressed() const { return Has(ButtonActionType::RightCursorMove); }
    bool FocusPressed() const { return Has(ButtonActionType::Focus); }
    bool DropItemPressed() const { return Has(ButtonActionType::DropItem); }
    bool SensingPressed() const { return Has(ButtonActionType::Sensing); }
    bool ImmortalPressed() const { return Has(ButtonActionType::Immortal); }
    bool ReleaseImmortalPressed() const { return Has(ButtonActionType::ReleaseImmortal); }

private:
    bool Has(ButtonActionType bit) const { return (ButtonBits & bit) == bit; }
};

}  // namespace Orvik::Battle

namespace Platform::Realtime {

// The record word for word. A record from a peer is bounded: flags 0 or 1 with the upper bytes
// zero, a movement mode that exists, only action bits, finite floats; anything else reads as none.
template <>
struct NetworkCodec<Orvik::Battle::ControllerInputData> {
    using Data = Orvik::Battle::ControllerInputData;
    static constexpr std::size_t MinSize = Data::Bytes;
    static constexpr bool FixedWords = true;
    static void Write(NetworkWriter& w, const Data& data);
    static Data Read(NetworkReader& r, const DecodeContext& context);
    static bool Same(const Data& a, const Data& b);
    static Data Canonical(const Data& data) { return data; }
};

}  // namespace Platform::Realtime
