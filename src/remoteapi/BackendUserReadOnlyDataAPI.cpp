/*
 * Serves the player's read-only data from a KeyedDataCache bound to GetUserReadOnlyData, and
 * decides which entries each game event makes stale. Clear turns an event into a list of keys
 * through KeysDroppedBy and drops them. Nothing is fetched at that point; the next Get asks for
 * the dropped keys in one request.
 */
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"

#include <stdexcept>
#include <string>

#include "src/remoteapi/BackendUserReadOnlyDataKey.h"

namespace Orvik::RemoteAPI {

using Platform::Backend::BackendClientAPI;
using Key = BackendUserReadOnlyDataKey;

BackendUserReadOnlyDataAPI::BackendUserReadOnlyDataAPI()
    : cache_(Key::AllKeys, &BackendClientAPI::GetUserReadOnlyData) {}

// A key outside AllKeys, such as a lottery key, is not fetched, so Cached throws for it once the
// fill is done.
Platform::Async::Task<std::string> BackendUserReadOnlyDataAPI::Get(APIContext context, std::string key) {
    auto pending = cache_.Fill(std::move(context));
    co_await pending;
    co_return cache_.Cached(key);
}

// The views point at static constants and stay valid after the return. After Purchased, for
// example, three keys are gone, and the next Get requests those three while the other sixteen stay
// cached. No list holds LastBattleLazyResult, BattleParticipation or LoginBonusStatus, so these
// leave the cache only through Drop.
std::vector<std::string_view> BackendUserReadOnlyDataAPI::KeysDroppedBy(ApiCacheClearType apiCacheClearType) {
    using enum ApiCacheClearType;
    switch (apiCacheClearType) {
        case BattleFinished:
            return {Key::CharacterStatus,  Key::Achievement,      Key::BattleRecord,
                    Key::LastBattleResult, Key::BattlePassStatus, Key::GrantedHistory,
                    Key::ConsumedHistory,  Key::PublicProfile,    Key::PlayerStatus};
        case Purchased:
            return {Key::StoreItemStockStatus, Key::GrantedHistory, Key::ConsumedHistory};
        case PlayerRenamed:
            // An empty list makes Clear do nothing, whereas a value without a case reaches the
            // throw below.
            return {};
        case Achieved:
        case AchievementReceived:
            return {Key::Achievement, Key::GrantedHistory, Key::ConsumedHistory};
        case Lottery:
        case BattleStarted:
            return {Key::GrantedHistory, Key::ConsumedHistory};
        case PlayerPublicProfileUpdated:
            return {Key::PublicProfile};
        case CharacterSettingModified:
            return {Key::CharacterSetting};
        case ScenarioRead:
            return {Key::ScenarioStatus, Key::GrantedHistory, Key::ConsumedHistory};
        case RewardReceived:
            return {Key::GrantedHistory, Key::ConsumedHistory, Key::PresentBoxHistory};
        case BattlePassPurchased:
        case BattlePassRewardReceived:
            return {Key::BattlePassStatus, Key::GrantedHistory, Key::ConsumedHistory};
        case ScenarioRelease:
            return {Key::ScenarioStatus};
        case SkillStairsUpdated:
            return {Key::CharacterStatus, Key::SkillStairsStatus};
        case SkillSlotUpdated:
            return {Key::SkillSlotStatus};
        // The case label is the enumerator brought in by using enum; the Key qualifier is what
        // selects the data key of the same name.
        case ChatBan:
            return {Key::ChatBan};
    }
    throw std::out_of_range("Enum value " + std::to_string(static_cast<std::int32_t>(apiCacheClearType)) +
                            " is out of range (parameter apiCacheClearType)");
}

// The whole list is built before the first drop, so a throw for an unknown value leaves the cache
// untouched.
void BackendUserReadOnlyDataAPI::Clear(ApiCacheClearType apiCacheClearType) {
    for (auto key : KeysDroppedBy(apiCacheClearType)) cache_.Drop(key);
}

}  // namespace Orvik::RemoteAPI
