/*
 * Reads other players' data and keeps it in four expiring caches keyed by player id. Each getter
 * tries its cache first, otherwise awaits a backend read, wraps the answer in a shared const
 * object, stores it and returns that same object. GetPublicProfile and the combined getter share
 * one profile cache, so either can fill it for the other. Defaults are applied before storing, so
 * an absent value is cached like a real one.
 */
#include "src/remoteapi/BackendOtherPlayerAPI.h"

#include "src/data/Json.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/BackendUserDataKey.h"
#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/remoteapi/PlayerDataReader.h"

namespace Orvik::RemoteAPI {
namespace {

using Platform::Backend::GetUserDataResult;

// Builds the profile for both getters that need one, so their defaults stay the same. The result
// is never a null pointer.
BackendOtherPlayerAPI::PublicProfile PublicProfileOf(const GetUserDataResult& answer, const std::string& defaultMessage) {
    auto it = answer.Data.find(std::string(BackendUserReadOnlyDataKey::PublicProfile));
    auto profile = it != answer.Data.end() ? Json::Parse<SharedModels::PlayerPublicProfile>(it->second.Value)
                                           : SharedModels::PlayerPublicProfile::Default();
    // Runs after both branches, so it also fills an empty message in the built-in default profile.
    // The text becomes part of the stored object: while the entry lasts, a later caller's
    // defaultMessage is not used.
    if (profile.Message.empty()) profile.Message = defaultMessage;
    return std::make_shared<const SharedModels::PlayerPublicProfile>(std::move(profile));
}

}  // namespace

// One duration serves all four caches, yet each entry ages by itself: with 5, a profile and a
// lobby setting read at different times also end at different times.
BackendOtherPlayerAPI::BackendOtherPlayerAPI(int cacheDurationInMinutes)
    : profileModelCache_(std::chrono::minutes(cacheDurationInMinutes)),
      publicProfileCache_(std::chrono::minutes(cacheDurationInMinutes)),
      lobbyCharacterSettingModelCache_(std::chrono::minutes(cacheDurationInMinutes)),
      characterSettingCache_(std::chrono::minutes(cacheDurationInMinutes)) {}

Platform::Async::Task<BackendOtherPlayerAPI::Profile> BackendOtherPlayerAPI::GetProfile(APIContext apiContext,
                                                                                        std::string playerId,
                                                                                        std::string defaultPlayerName) {
    Profile cached;
    if (profileModelCache_.TryGetValue(playerId, cached)) co_return cached;
    // The id is passed as a copy because it is needed again as the cache key after the wait; the
    // other arguments are finished with and can be moved.
    auto pending = BackendAPI::GetPlayerProfile(std::move(apiContext), playerId, std::move(defaultPlayerName));
    auto profile = co_await pending;
    auto stored = std::make_shared<const Platform::Backend::PlayerProfileModel>(std::move(profile));
    profileModelCache_.Set(playerId, stored);
    co_return stored;
}

Platform::Async::Task<BackendOtherPlayerAPI::PublicProfile> BackendOtherPlayerAPI::GetPublicProfile(
    APIContext apiContext, std::string playerId, std::string defaultMessage) {
    PublicProfile cached;
    if (publicProfileCache_.TryGetValue(playerId, cached)) co_return cached;
    auto pending = PlayerDataReader::Read(std::move(apiContext), playerId,
                                   {std::string(BackendUserReadOnlyDataKey::PublicProfile)}, PlayerDataReader::Store::ReadOnlyData);
    auto answer = co_await pending;
    auto profile = PublicProfileOf(answer, defaultMessage);
    publicProfileCache_.Set(playerId, profile);
    co_return profile;
}

Platform::Async::Task<BackendOtherPlayerAPI::LobbyCharacterSetting> BackendOtherPlayerAPI::GetLobbyCharacterSetting(
    APIContext apiContext, std::string playerId) {
    LobbyCharacterSetting cached;
    if (lobbyCharacterSettingModelCache_.TryGetValue(playerId, cached)) co_return cached;
    // This setting is read from UserData, while the public profile and character settings come
    // from ReadOnlyData. Asking the wrong store would look like a player without the setting.
    auto pending = PlayerDataReader::Read(std::move(apiContext), playerId,
                                   {std::string(BackendUserDataKey::LobbyCharacterSetting)}, PlayerDataReader::Store::UserData);
    auto answer = co_await pending;
    LobbyCharacterSettingModel model;
    // Matters only when the key is absent: a stored value replaces the whole model below, role
    // included.
    model.Role = SharedModels::PlayerRole::Survivor;
    if (auto it = answer.Data.find(std::string(BackendUserDataKey::LobbyCharacterSetting)); it != answer.Data.end()) {
        model = Json::Parse<LobbyCharacterSettingModel>(it->second.Value);
    }
    auto stored = std::make_shared<const LobbyCharacterSettingModel>(std::move(model));
    lobbyCharacterSettingModelCache_.Set(playerId, stored);
    co_return stored;
}

Platform::Async::Task<std::pair<BackendOtherPlayerAPI::PublicProfile, BackendOtherPlayerAPI::CharacterSettings>>
BackendOtherPlayerAPI::GetPublicProfileAndCharacterSettings(APIContext apiContext, std::string playerId,
                                                            std::string defaultMessage) {
    PublicProfile profile;
    CharacterSettings settings;
    // Both entries must be held. If just one is, for example the profile after GetPublicProfile,
    // both are read and stored again, so the pair comes from one answer. The first lookup may
    // already have filled profile; it is overwritten below.
    if (publicProfileCache_.TryGetValue(playerId, profile) && characterSettingCache_.TryGetValue(playerId, settings)) {
        co_return std::pair{profile, settings};
    }
    auto pending = PlayerDataReader::Read(std::move(apiContext), playerId,
                                   {std::string(BackendUserReadOnlyDataKey::CharacterSetting),
                                    std::string(BackendUserReadOnlyDataKey::PublicProfile)},
                                   PlayerDataReader::Store::ReadOnlyData);
    auto answer = co_await pending;
    std::vector<CharacterSetting> list;
    // Without the key the list stays empty, and callers get a pointer to an empty vector, not
    // null.
    if (auto it = answer.Data.find(std::string(BackendUserReadOnlyDataKey::CharacterSetting)); it != answer.Data.end()) {
        list = Json::Parse<std::vector<CharacterSetting>>(it->second.Value);
    }
    // Both parsed before either is kept, so a value that does not parse stores nothing.
    profile = PublicProfileOf(answer, defaultMessage);
    settings = std::make_shared<const std::vector<CharacterSetting>>(std::move(list));
    characterSettingCache_.Set(playerId, settings);
    publicProfileCache_.Set(playerId, profile);
    co_return std::pair{profile, settings};
}

}  // namespace Orvik::RemoteAPI
