/*
 * Keeps credentials in a vector, for their order, beside a map from title id to position in that
 * vector. Lookups go through the map, so each change has to leave both in step.
 */
#include "src/login/StoredCredentials.h"

namespace Orvik::Authentication {

std::shared_ptr<BackendCredential> StoredCredentials::Get(const std::string& titleId) const {
    auto it = index_.find(titleId);
    if (it == index_.end()) return nullptr;
    return entries_[it->second].second.Substantiate();
}

void StoredCredentials::Set(const std::string& titleId, const BackendCredential& credential) {
    // Kept as the plain record, whatever kind it was.
    BackendCredential record(credential.TitleId, credential.Type, credential.Key, credential.PlayFabId);
    auto it = index_.find(titleId);
    if (it != index_.end()) {
        // Replacing in place moves nothing, so the index stays right.
        entries_[it->second].second = std::move(record);
        return;
    }
    // The size before the append is the position the new entry will take, so this must come before
    // emplace_back.
    index_.emplace(titleId, entries_.size());
    entries_.emplace_back(titleId, std::move(record));
}

void StoredCredentials::Remove(const std::string& titleId) {
    auto it = index_.find(titleId);
    if (it == index_.end()) return;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Erasing shifts the later entries down, so positions are rebuilt: removing A from A, B, C
    // moves B from 1 to 0 and C from 2 to 1.
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].first] = i;
}

}  // namespace Orvik::Authentication
