#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "src/login/BackendCredential.h"

namespace Orvik::Authentication {

// Reads and writes the credentials kept in the device's secure store (SharedPrefs), one per backend
// title id under "Credentials", migrating the single entry "Credential" of earlier versions on
// read. Holds nothing itself: every repository object acts on the same stored values. Main thread.
class CredentialRepository {
public:
    static constexpr std::string_view OldStoredCredentialKey = "Credential";
    static constexpr std::string_view StoredCredentialsKey = "Credentials";

    // The stored credential of the title as its kind, or null. Unreadable values read as none.
    std::shared_ptr<BackendCredential> Get(const std::string& titleId);
    // Stores the credential under the title id (null removes the entry). A stored map that cannot
    // be read is kept aside under a key of its own ("Credentials.unreadable-<n>") and a new map is
    // started, so that a damaged value never blocks a new credential and is never overwritten.
    void Set(const std::string& titleId, std::shared_ptr<const BackendCredential> credential);
    // Whether the secure store takes a write now: a probe entry is written and removed again.
    static bool CanStore();

private:
    // False when nothing was written.
    bool Store(const std::string& titleId, const BackendCredential* credential);
};

}  // namespace Orvik::Authentication
