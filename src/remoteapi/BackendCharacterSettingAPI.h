#pragma once
#include <vector>

#include "platform/async/Task.h"
#include "src/models/CharacterSetting.h"

namespace Orvik::RemoteAPI {

class BackendCharacterSettingAPI {
public:
    // The older script "SetUserSetting" with the whole list, run as the process's login; answers
    // the list as the backend stored it. Failures raise std::runtime_error; no handler hears of them.
    Platform::Async::Task<std::vector<CharacterSetting>> SetCharacterSettingAsync(
        std::vector<CharacterSetting> setting) const;
};

}  // namespace Orvik::RemoteAPI
