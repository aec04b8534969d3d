/*
 * Gives the buttons a bit-flag type: a scoped enum, the bitwise operators such an enum lacks by
 * itself, and a table for walking its values. Combinations are plain ORs held in the same enum
 * type, so a value need not match a named entry. The complement is bounded by All, which ties the
 * operators to the enum's highest bit.
 */
#pragma once
#include <array>
#include <cstdint>

namespace Orvik::Battle {

// The on-screen actions, one bit each; a set of them is their OR.
enum class ButtonActionType : std::int32_t {
    None = 0,
    Jump = 1 << 0,
    Attack = 1 << 1,
    Rise = 1 << 2,
    Fall = 1 << 3,
    Possess = 1 << 4,
    Skill = 1 << 5,
    Movement = 1 << 6,
    Inventory = 1 << 7,
    Contextual = 1 << 8,
    Close = 1 << 9,
    LeftCursorMove = 1 << 10,
    UpCursorMove = 1 << 11,
    DownCursorMove = 1 << 12,
    RightCursorMove = 1 << 13,
    Focus = 1 << 14,
    DropItem = 1 << 15,
    Sensing = 1 << 16,
    Immortal = 1 << 17,
    ReleaseImmortal = 1 << 18,
    Mimic = 1 << 19,
    ReleaseMimic = 1 << 20,
    Offensive = 1 << 21,
    ReleasePossession = 1 << 22,
    BehindLook = 1 << 23,
    Call = 1 << 24,
    // Ones in bits 0 to 24, 0x1FFFFFF, with Call as the top one. A new action at bit 25 needs this
    // shift raised to 26 and an entry in ButtonActionTypeValues; otherwise the complement would
    // strip it and the input codec would refuse it.
    All = (1 << 25) - 1,
};

constexpr ButtonActionType operator|(ButtonActionType a, ButtonActionType b) {
    return static_cast<ButtonActionType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr ButtonActionType operator&(ButtonActionType a, ButtonActionType b) {
    return static_cast<ButtonActionType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// The complement within All: never sets a bit that names no action.
constexpr ButtonActionType operator~(ButtonActionType a) {
    // For Jump the raw complement also has bits 25 to 31 set; the mask leaves 0x1FFFFFE. So ~None
    // is All and ~All is None.
    return static_cast<ButtonActionType>(~static_cast<std::int32_t>(a) & static_cast<std::int32_t>(ButtonActionType::All));
}
constexpr ButtonActionType& operator|=(ButtonActionType& a, ButtonActionType b) { return a = a | b; }
constexpr ButtonActionType& operator&=(ButtonActionType& a, ButtonActionType b) { return a = a & b; }

// Every value in ascending order, None first and All last; the buttons views walk them so.
inline constexpr std::array<ButtonActionType, 27> ButtonActionTypeValues = {
    ButtonActionType::None,           ButtonActionType::Jump,           ButtonActionType::Attack,
    ButtonActionType::Rise,           ButtonActionType::Fall,           ButtonActionType::Possess,
    ButtonActionType::Skill,          ButtonActionType::Movement,       ButtonActionType::Inventory,
    ButtonActionType::Contextual,     ButtonActionType::Close,          ButtonActionType::LeftCursorMove,
    ButtonActionType::UpCursorMove,   ButtonActionType::DownCursorMove, ButtonActionType::RightCursorMove,
    ButtonActionType::Focus,          ButtonActionType::DropItem,       ButtonActionType::Sensing,
    ButtonActionType::Immortal,       ButtonActionType::ReleaseImmortal, ButtonActionType::Mimic,
    ButtonActionType::ReleaseMimic,   ButtonActionType::Offensive,      ButtonActionType::ReleasePossession,
    ButtonActionType::BehindLook,     ButtonActionType::Call,           ButtonActionType::All,
};

}  // namespace Orvik::Battle
