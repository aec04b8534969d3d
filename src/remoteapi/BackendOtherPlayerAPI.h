#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/AccountModels.h"
#include "src/data/PlayerPublicProfile.h"
#include "src/models/CharacterSetting.h"
#include "src/models/LobbyCharacterSettingModel.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ApiCacheClearType.h"
#include "src/utils/ExpirableDictionary.h"

namespace Orvik::RemoteAPI {

// Other players' names, public profiles, lobby characters and character settings, each kept per
// player for a fixed number of minutes of wall-clock time. Every caller within that time gets the
// same object. No clear type ends an entry; a battle result drops public profiles one by one.
class BackendOtherPlayerAPI : public IApiCacheControllable, public IOtherPublicProfileCache {
public:
    using Profile = std::shared_ptr<const Platform::Backend::PlayerProfileModel>;
    using PublicProfile = std::shared_ptr<const SharedModels::PlayerPublicProfile>;
    using LobbyCharacterSetting = std::shared_ptr<const LobbyCharacterSettingModel>;
    using CharacterSettings = std::shared_ptr<const std::vector<CharacterSetting>>;

    explicit BackendOtherPlayerAPI(int cacheDurationInMinutes);

    // An empty display name reads as the default one.
    Platform::Async::Task<Profile> GetProfile(APIContext apiContext, std::string playerId, std::string defaultPlayerName);
    // No stored profile reads as the default profile; an empty message as the default message.
    Platform::Async::Task<PublicProfile> GetPublicProfile(APIContext apiContext, std::string playerId,
                                                          std::string defaultMessage);
    // No stored setting reads as a survivor without characters.
    Platform::Async::Task<LobbyCharacterSetting> GetLobbyCharacterSetting(APIContext apiContext, std::string playerId);
    // Both from one read unless both are kept.
    Platform::Async::Task<std::pair<PublicProfile, CharacterSettings>> GetPublicProfileAndCharacterSettings(
        APIContext apiContext, std::string playerId, std::string defaultMessage);

    void ClearPublicProfileCache(const std::string& playerId) override { publicProfileCache_.Remove(playerId); }
    void Clear(ApiCacheClearType) override {}

private:
    Utils::ExpirableDictionary<std::string, Profile> profileModelCache_;
    Utils::ExpirableDictionary<std::string, PublicProfile> publicProfileCache_;
    Utils::ExpirableDictionary<std::string, LobbyCharacterSetting> lobbyCharacterSettingModelCache_;
    Utils::ExpirableDictionary<std::string, CharacterSettings> characterSettingCache_;
};

}  // namespace Orvik::RemoteAPI
