#include "services/backend/functions/PlayerState.h"

#include "services/backend/ServerApi.h"

namespace Orvik::Services::Backend::Functions {
namespace {

template <class Entry>
void Append(PlayerState& player, const std::string& key, const Entry& entry, std::size_t max) {
    auto entries = player.Read<std::vector<Entry>>(key);
    entries.push_back(entry);
    if (entries.size() > max) entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(max));
    player.Write(key, entries);
}

}  // namespace

const std::string& PlayerState::Text(const std::string& key) {
    auto it = values_.find(key);
    if (it != values_.end()) return it->second;
    auto stored = server_.GetUserReadOnlyData(playerId_, std::vector<std::string>{key});
    auto found = stored.find(key);
    return values_[key] = found == stored.end() ? "{}" : found->second.value;
}

void PlayerState::WriteText(const std::string& key, std::string text) {
    values_[key] = std::move(text);
    changed_.insert(key);
}

void PlayerState::AddGrantedHistory(const SharedModels::GrantedHistory& entry) {
    Append(*this, std::string(SharedModels::GrantedHistory::HistoryKeyName), entry,
           SharedModels::GrantedHistory::GrantedHistoryMax);
}

void PlayerState::AddConsumedHistory(const SharedModels::ConsumedHistory& entry) {
    Append(*this, std::string(SharedModels::ConsumedHistory::HistoryKeyName), entry,
           SharedModels::ConsumedHistory::ConsumedHistoryMax);
}

bool PlayerState::IsPublicKey(const std::string& key) {
    // Other players' clients read these: profiles, character settings, and the skills a battle host loads.
    return key == "PublicProfile" || key == "CharacterSetting" || key == "SkillSlotStatus" ||
           key == "SkillStairsStatus";
}

void PlayerState::Flush() {
    std::map<std::string, std::string> publicValues;
    std::map<std::string, std::string> privateValues;
    for (const auto& key : changed_) (IsPublicKey(key) ? publicValues : privateValues)[key] = values_[key];
    if (!publicValues.empty()) server_.UpdateUserReadOnlyData(playerId_, publicValues, UserDataPermission::Public);
    if (!privateValues.empty()) server_.UpdateUserReadOnlyData(playerId_, privateValues, UserDataPermission::Private);
    changed_.clear();
}

}  // namespace Orvik::Services::Backend::Functions
