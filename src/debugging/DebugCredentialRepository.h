#pragma once
#include <memory>
#include <string_view>

#include "src/debugging/DebugCredentialCollection.h"

namespace Orvik::Debugging {

// The debug credential list as stored: JSON in the device's secure store under
// "DebugCredentialCollection" (it holds an account's only secret). A list an earlier version left
// in the plain preferences is moved there by the first read. No state of its own: every instance
// works on the same stored text. Unreadable text fails the read (CredentialFormatError).
class DebugCredentialRepository {
public:
    static constexpr std::string_view StoredProfilesKey = "DebugCredentialCollection";

    DebugCredentialCollection GetAll() { return Restore(); }
    // A fresh object each call; changing it stores nothing until Store.
    DebugCredentialCollection Restore();
    // False, with the stored list unchanged, when the write failed.
    bool Store(const DebugCredentialCollection& collection);
    void Add(DebugCredentialCollection::CredentialPtr credential);
    void Remove(const DebugCredentialCollection::CredentialPtr& credential);
    void Clear();
};

}  // namespace Orvik::Debugging
