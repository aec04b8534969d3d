/*
 * Serialises a list of character settings to JSON, hands it to a cloud script and answers the list
 * the script sends back.
 */
#include "src/remoteapi/BackendCharacterSettingAPI.h"

#include "src/data/Json.h"
#include "src/remoteapi/BackendAPI.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<std::vector<CharacterSetting>> BackendCharacterSettingAPI::SetCharacterSettingAsync(
    std::vector<CharacterSetting> setting) const {
    return BackendAPI::ExecuteCloudScript<std::vector<CharacterSetting>>("SetUserSetting", Json::Dump(setting));
}

}  // namespace Orvik::RemoteAPI
