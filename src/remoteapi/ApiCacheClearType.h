#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "src/data/Enum.h"

namespace Orvik::RemoteAPI {

// What just happened on the backend, so that caching API classes drop what it made stale.
enum class ApiCacheClearType : std::int32_t {
    BattleFinished = 0,
    Purchased = 1,
    PlayerRenamed = 2,
    Achieved = 3,
    Lottery = 4,
    AchievementReceived = 5,
    PlayerPublicProfileUpdated = 6,
    CharacterSettingModified = 7,
    ScenarioRead = 8,
    RewardReceived = 9,
    BattlePassPurchased = 10,
    BattlePassRewardReceived = 11,
    ScenarioRelease = 12,
    SkillStairsUpdated = 13,
    SkillSlotUpdated = 14,
    BattleStarted = 15,
    ChatBan = 16,
};

constexpr auto EnumEntries(ApiCacheClearType) {
    using enum ApiCacheClearType;
    return std::to_array<EnumEntry<ApiCacheClearType>>({{BattleFinished, "BattleFinished"},
                                                        {Purchased, "Purchased"},
                                                        {PlayerRenamed, "PlayerRenamed"},
                                                        {Achieved, "Achieved"},
                                                        {Lottery, "Lottery"},
                                                        {AchievementReceived, "AchievementReceived"},
                                                        {PlayerPublicProfileUpdated, "PlayerPublicProfileUpdated"},
                                                        {CharacterSettingModified, "CharacterSettingModified"},
                                                        {ScenarioRead, "ScenarioRead"},
                                                        {RewardReceived, "RewardReceived"},
                                                        {BattlePassPurchased, "BattlePassPurchased"},
                                                        {BattlePassRewardReceived, "BattlePassRewardReceived"},
                                                        {ScenarioRelease, "ScenarioRelease"},
                                                        {SkillStairsUpdated, "SkillStairsUpdated"},
                                                        {SkillSlotUpdated, "SkillSlotUpdated"},
                                                        {BattleStarted, "BattleStarted"},
                                                        {ChatBan, "ChatBan"}});
}

// Every API class that keeps backend reads.
class IApiCacheControllable {
public:
    virtual ~IApiCacheControllable() = default;
    virtual void Clear(ApiCacheClearType apiCacheClearType) = 0;
};

// An API class that keeps other players' public profiles.
class IOtherPublicProfileCache {
public:
    virtual ~IOtherPublicProfileCache() = default;
    virtual void ClearPublicProfileCache(const std::string& playerId) = 0;
};

}  // namespace Orvik::RemoteAPI
