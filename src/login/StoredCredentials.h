#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/login/BackendCredential.h"

namespace Orvik::Authentication {

// The stored credentials, one per backend title id, in the order they were first set. Values are
// plain records; Get turns them into their kinds.
class StoredCredentials {
public:
    using Entry = std::pair<std::string, BackendCredential>;

    bool ContainsTitleId(const std::string& titleId) const { return index_.count(titleId) > 0; }
    // The entry as its kind; null when there is none or its type is not a known kind.
    std::shared_ptr<BackendCredential> Get(const std::string& titleId) const;
    // Inserts or replaces; the credential's own TitleId is not compared with the key.
    void Set(const std::string& titleId, const BackendCredential& credential);
    void Remove(const std::string& titleId);

    // In enumeration order: a replaced entry keeps its place.
    const std::vector<Entry>& Map() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t> index_;
};

}  // namespace Orvik::Authentication
