#pragma once
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/async/Task.h"
#include "src/data/CharacterId.h"
#include "src/data/Json.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/PlayerDataReader.h"

namespace Orvik::RemoteAPI {

// A player's read-only entry that holds one status per character (skill slots, skill stairs),
// read afresh each time into a map by character. Each value carries the canonical id text.
template <class Status>
class SkillStatusMap {
public:
    using Map = std::unordered_map<CharacterId, Status>;

    static Platform::Async::Task<Map> Read(APIContext context, std::string playerId, std::string key) {
        auto pending = PlayerDataReader::Read(std::move(context), std::move(playerId), {key},
                                              PlayerDataReader::Store::ReadOnlyData);
        auto answer = co_await pending;
        Map map;
        auto it = answer.Data.find(key);
        if (it == answer.Data.end()) co_return map;
        for (auto& status : Json::Parse<std::vector<Status>>(it->second.Value)) {
            CharacterId id(status.CharacterId);
            status.CharacterId = id.ToString();
            if (!map.emplace(id, std::move(status)).second) {
                throw std::invalid_argument(key + " holds the character " + id.ToString() + " twice");
            }
        }
        co_return map;
    }
};

}  // namespace Orvik::RemoteAPI
