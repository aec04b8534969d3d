/*
 * Encodes one input record as a fixed run of 22 values and decodes it with checks. The format
 * carries no field names or tags, so Write and Read must handle the fields in the same order. Read
 * throws at the first value out of range instead of returning a partly filled record, and Same
 * compares records through their encoded form.
 */
#include "src/battle/hud/ControllerInputData.h"

#include <bit>
#include <cmath>

namespace Platform::Realtime {

using Orvik::Battle::ButtonActionType;
using Data = Orvik::Battle::ControllerInputData;

namespace {

void WriteFloat(NetworkWriter& w, float v) { w.WriteU32(std::bit_cast<std::uint32_t>(v)); }
void WriteFlag(NetworkWriter& w, bool v) { w.WriteU32(v ? 1u : 0u); }

float ReadFloat(NetworkReader& r) {
    float v = std::bit_cast<float>(r.ReadU32());
    // NaN and infinity are stopped here, as the bit cast itself accepts every 32-bit pattern as a
    // float.
    if (!std::isfinite(v)) throw MalformedMessageException("an input float is not finite");
    return v;
}

bool ReadFlag(NetworkReader& r) {
    auto raw = r.ReadU32();
    if (raw > 1) throw MalformedMessageException("an input flag is neither 0 nor 1");
    return raw == 1;
}

// Walk, Run, Sneak, Dying.
constexpr std::int32_t MaxMovement = 3;

}  // namespace

void NetworkCodec<Data>::Write(NetworkWriter& w, const Data& d) {
    WriteFloat(w, d.LStick.x), WriteFloat(w, d.LStick.y);
    WriteFloat(w, d.Pitch);
    WriteFloat(w, d.Yaw);
    WriteFlag(w, d.Aiming);
    w.WriteI32(d.Movement);
    WriteFloat(w, d.Position.x), WriteFloat(w, d.Position.y), WriteFloat(w, d.Position.z);
    WriteFloat(w, d.Rotation.x), WriteFloat(w, d.Rotation.y), WriteFloat(w, d.Rotation.z), WriteFloat(w, d.Rotation.w);
    WriteFloat(w, d.Velocity.x), WriteFloat(w, d.Velocity.y), WriteFloat(w, d.Velocity.z);
    WriteFlag(w, d.Grounded);
    WriteFlag(w, d.AimIKEnabled);
    WriteFloat(w, d.FocusPosition.x), WriteFloat(w, d.FocusPosition.y), WriteFloat(w, d.FocusPosition.z);
    w.WriteI32(static_cast<std::int32_t>(d.ButtonBits));
}

Data NetworkCodec<Data>::Read(NetworkReader& r, const DecodeContext&) {
    Data d;
    d.LStick.x = ReadFloat(r);
    d.LStick.y = ReadFloat(r);
    d.Pitch = ReadFloat(r);
    d.Yaw = ReadFloat(r);
    d.Aiming = ReadFlag(r);
    d.Movement = r.ReadI32();
    if (d.Movement < 0 || d.Movement > MaxMovement) throw MalformedMessageException("an input movement mode is out of range");
    d.Position.x = ReadFloat(r), d.Position.y = ReadFloat(r), d.Position.z = ReadFloat(r);
    d.Rotation.x = ReadFloat(r), d.Rotation.y = ReadFloat(r), d.Rotation.z = ReadFloat(r), d.Rotation.w = ReadFloat(r);
    d.Velocity.x = ReadFloat(r), d.Velocity.y = ReadFloat(r), d.Velocity.z = ReadFloat(r);
    d.Grounded = ReadFlag(r);
    d.AimIKEnabled = ReadFlag(r);
    d.FocusPosition.x = ReadFloat(r), d.FocusPosition.y = ReadFloat(r), d.FocusPosition.z = ReadFloat(r);
    auto bits = r.ReadI32();
    // Bits outside All are refused before the cast, so the result holds only named actions. 1 <<
    // 25 fails, and so does any negative number, since its sign bit lies outside All.
    if ((bits & ~static_cast<std::int32_t>(ButtonActionType::All)) != 0)
        throw MalformedMessageException("an input names actions that do not exist");
    d.ButtonBits = static_cast<ButtonActionType>(bits);
    return d;
}

// Equality is bitwise: 0.0 and -0.0 differ, while two NaNs with the same bits match, unlike with
// the float operator.
bool NetworkCodec<Data>::Same(const Data& a, const Data& b) {
    NetworkWriter wa, wb;
    Write(wa, a);
    Write(wb, b);
    return wa.Take() == wb.Take();
}

}  // namespace Platform::Realtime
