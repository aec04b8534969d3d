/*
 * Holds the texts that identify backend statistics, plus the prefixes and lists for their daily
 * and weekly variants. A periodic name is a prefix followed by a plain name, and the two list
 * functions tell which plain names have such a variant. The constants are compile-time views of
 * literals, so using them directly allocates nothing, while the lists hand out strings of their
 * own.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Orvik::SharedModels {

// Names of the backend statistics the cloud functions maintain; each value is the constant's name.
struct StatisticsKey {
    // The literal is what identifies a statistic, not the C++ name: renaming a constant alone
    // changes no key, while editing its text makes the client ask for a different statistic.
    static constexpr std::string_view UpdateTrigger = "UpdateTrigger";
    static constexpr std::string_view LoginDays = "LoginDays";
    static constexpr std::string_view PlayerLevel = "PlayerLevel";
    static constexpr std::string_view PlayerExp = "PlayerExp";
    static constexpr std::string_view GamePlayCount = "GamePlayCount";
    static constexpr std::string_view AttackCount = "AttackCount";
    static constexpr std::string_view FatalAttackCount = "FatalAttackCount";
    static constexpr std::string_view ActiveSkillInvokeCount = "ActiveSkillInvokeCount";
    // In both the daily and the weekly list, while SurvivorWinCount and KillerWinCount are in the
    // weekly one only.
    static constexpr std::string_view TotalWinCount = "TotalWinCount";
    static constexpr std::string_view SurvivorWinCount = "SurvivorWinCount";
    static constexpr std::string_view SurvivorPerfectWinCount = "SurvivorPerfectWinCount";
    static constexpr std::string_view UnlockAmount = "UnlockAmount";
    static constexpr std::string_view HealCount = "HealCount";
    static constexpr std::string_view HealDyingSurvivorCount = "HealDyingSurvivorCount";
    static constexpr std::string_view AllSurvivorsAliveWinCount = "AllSurvivorsAliveWinCount";
    static constexpr std::string_view EscapeCount = "EscapeCount";
    static constexpr std::string_view NoDamageEscapeCount = "NoDamageEscapeCount";
    static constexpr std::string_view UnlockCount = "UnlockCount";
    static constexpr std::string_view MedicalKitCount = "MedicalKitCount";
    static constexpr std::string_view SurvivorRankMatchPlayCount = "SurvivorRankMatchPlayCount";
    static constexpr std::string_view SurvivorRankMatchRate = "SurvivorRankMatchRate";
    static constexpr std::string_view KillerWinCount = "KillerWinCount";
    static constexpr std::string_view KillerPerfectWinCount = "KillerPerfectWinCount";
    // In the daily list only.
    static constexpr std::string_view KillerFatalAttackCount = "KillerFatalAttackCount";
    static constexpr std::string_view ImmortalKillerFatalAttackCount = "ImmortalKillerFatalAttackCount";
    static constexpr std::string_view ImmortalKillerTransitionCount = "ImmortalKillerTransitionCount";
    static constexpr std::string_view SensingCount = "SensingCount";
    static constexpr std::string_view SensingSuccessCount = "SensingSuccessCount";
    static constexpr std::string_view PsychokinesisCount = "PsychokinesisCount";
    static constexpr std::string_view KillerRankMatchPlayCount = "KillerRankMatchPlayCount";
    static constexpr std::string_view KillerRankMatchRate = "KillerRankMatchRate";

    // Prefixes of the daily and weekly variants ("Daily-LoginDays").
    static constexpr std::string_view DailyPrefix = "Daily-";
    // The hyphen is part of the prefix, so the name follows directly: "Weekly-" and
    // "KillerWinCount" give "Weekly-KillerWinCount".
    static constexpr std::string_view WeeklyPrefix = "Weekly-";

    // The statistics kept per day and per week; a new list each call.
    static std::vector<std::string> GetDailyKeys();
    // Not a superset of the daily keys, so neither list can stand in for the other.
    static std::vector<std::string> GetWeeklyKeys();
};

}  // namespace Orvik::SharedModels
