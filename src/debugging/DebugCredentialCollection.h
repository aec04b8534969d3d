#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "src/login/BackendCredential.h"

namespace Orvik::Debugging {

// The developers' list of test login credentials, in the order they were added.
class DebugCredentialCollection {
public:
    using CredentialPtr = std::shared_ptr<Authentication::BackendCredential>;

    DebugCredentialCollection() = default;
    explicit DebugCredentialCollection(std::vector<CredentialPtr> credentials) : credentials(std::move(credentials)) {}

    // Replaces the entry of the same kind and key in place, else appends.
    void Add(CredentialPtr credential);
    // The first entry of the same Type and Key; -1 for none or a null credential.
    int FindIndex(const CredentialPtr& credential) const;
    // Drops every entry with the credential's key, whatever its kind.
    void Remove(const CredentialPtr& credential);
    void Clear() { credentials.clear(); }
    // Every entry as the object of its kind; entries of an unknown kind go.
    void Substantiate();

    std::size_t Count() const { return credentials.size(); }
    const CredentialPtr& operator[](std::size_t index) const { return credentials.at(index); }
    // A copy: changing the collection while going through it changes nothing seen.
    std::vector<CredentialPtr> Entries() const { return credentials; }

private:
    std::vector<CredentialPtr> credentials;
};

}  // namespace Orvik::Debugging
