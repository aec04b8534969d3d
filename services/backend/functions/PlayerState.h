#pragma once
#include <map>
#include <set>
#include <string>

#include "src/data/ConsumedHistory.h"
#include "src/data/GrantedHistory.h"
#include "src/data/Json.h"

namespace Orvik::Services::Backend {
class ServerApi;
}

namespace Orvik::Services::Backend::Functions {

// One player's read-only data as a function sees it: read once, changed in memory, written by Flush
// after the function has decided everything. Values are the shared-model records' JSON, enumerations
// by number, as the client reads them.
class PlayerState {
public:
    PlayerState(ServerApi& server, std::string playerId) : server_(server), playerId_(std::move(playerId)) {}

    const std::string& PlayerId() const { return playerId_; }

    // The stored text, "{}" when the player holds none (what the client reads too).
    const std::string& Text(const std::string& key);
    template <class T>
    T Read(const std::string& key, Json::ReadOptions options = {}) {
        return Json::Parse<T>(Text(key), options);
    }
    template <class T>
    void Write(const std::string& key, const T& value) {
        WriteText(key, Json::Dump(value));
    }
    void WriteText(const std::string& key, std::string text);

    // Newest last; the oldest entries beyond the history's maximum are dropped.
    void AddGrantedHistory(const SharedModels::GrantedHistory& entry);
    void AddConsumedHistory(const SharedModels::ConsumedHistory& entry);

    bool Pending() const { return !changed_.empty(); }
    // Keys other players read through their own requests are written public, the rest private.
    void Flush();

    static bool IsPublicKey(const std::string& key);

private:
    ServerApi& server_;
    std::string playerId_;
    std::map<std::string, std::string> values_;
    std::set<std::string> changed_;
};

}  // namespace Orvik::Services::Backend::Functions
