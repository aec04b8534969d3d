/*
 * Keeps a list of shared credential pointers in which an entry is identified by Type and Key
 * together. Lookups and changes pass over null entries, and Substantiate drops them.
 */
#include "src/debugging/DebugCredentialCollection.h"

#include <algorithm>

namespace Orvik::Debugging {

// A null credential matches nothing and is therefore appended.
void DebugCredentialCollection::Add(CredentialPtr credential) {
    if (int index = FindIndex(credential); index >= 0)
        credentials[static_cast<std::size_t>(index)] = std::move(credential);
    else
        credentials.push_back(std::move(credential));
}

int DebugCredentialCollection::FindIndex(const CredentialPtr& credential) const {
    if (!credential) return -1;
    for (std::size_t i = 0; i < credentials.size(); ++i)
        if (credentials[i] && credentials[i]->Type == credential->Type && credentials[i]->Key == credential->Key)
            return static_cast<int>(i);
    return -1;
}

void DebugCredentialCollection::Remove(const CredentialPtr& credential) {
    if (!credential) return;
    std::erase_if(credentials, [&](const CredentialPtr& entry) { return entry && entry->Key == credential->Key; });
}

// Builds a new list in the same order and then swaps it in; an entry whose Substantiate gives null
// is left out.
void DebugCredentialCollection::Substantiate() {
    std::vector<CredentialPtr> kinds;
    for (const auto& entry : credentials)
        if (entry)
            if (auto kind = entry->Substantiate()) kinds.push_back(std::move(kind));
    credentials = std::move(kinds);
}

}  // namespace Orvik::Debugging
