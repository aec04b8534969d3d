#pragma once
#include <cstdint>
#include <string_view>

namespace Orvik::Battle {

// What a character is doing; the machine builds one state object per value it accepts.
enum class CharacterStateType : std::int32_t {
    Initial = 0,
    Default = 1,
    Dying = 2,
    Unlocking = 3,
    Healing = 4,
    Dead = 5,
    Escaped = 6,
    StartPossession = 7,
    Possessing = 8,
    ReleasePossession = 9,
    Unboxing = 10,
    SkillAttack = 11,
    Stun = 12,
    KillerTransformation = 13,
    Despawn = 14,
    Offensive = 15,
    ActiveSkillTimeline = 16,
    ApproachTerminal = 17,
    ApproachTerminalAndInvokeActiveSkill = 18,
    SelfHealing = 19,
    // Shown by the HUD for a survivor whose character vanished; never a state of the machine.
    LostConnection = 20,
};

// The enumeration name, or an empty view for a value outside it.
constexpr std::string_view CharacterStateTypeName(CharacterStateType type) {
    switch (type) {
    case CharacterStateType::Initial: return "Initial";
    case CharacterStateType::Default: return "Default";
    case CharacterStateType::Dying: return "Dying";
    case CharacterStateType::Unlocking: return "Unlocking";
    case CharacterStateType::Healing: return "Healing";
    case CharacterStateType::Dead: return "Dead";
    case CharacterStateType::Escaped: return "Escaped";
    case CharacterStateType::StartPossession: return "StartPossession";
    case CharacterStateType::Possessing: return "Possessing";
    case CharacterStateType::ReleasePossession: return "ReleasePossession";
    case CharacterStateType::Unboxing: return "Unboxing";
    case CharacterStateType::SkillAttack: return "SkillAttack";
    case CharacterStateType::Stun: return "Stun";
    case CharacterStateType::KillerTransformation: return "KillerTransformation";
    case CharacterStateType::Despawn: return "Despawn";
    case CharacterStateType::Offensive: return "Offensive";
    case CharacterStateType::ActiveSkillTimeline: return "ActiveSkillTimeline";
    case CharacterStateType::ApproachTerminal: return "ApproachTerminal";
    case CharacterStateType::ApproachTerminalAndInvokeActiveSkill: return "ApproachTerminalAndInvokeActiveSkill";
    case CharacterStateType::SelfHealing: return "SelfHealing";
    case CharacterStateType::LostConnection: return "LostConnection";
    }
    return {};
}

}  // namespace Orvik::Battle
