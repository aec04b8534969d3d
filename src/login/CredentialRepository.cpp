#include "src/login/CredentialRepository.h"

#include "platform/core/Debug.h"
#include "src/device/SharedPrefs.h"
#include "src/login/CredentialJson.h"

namespace Orvik::Authentication {
namespace {

using EncryptedSharedPreference::SharedPrefs;

const std::string kOldKey(CredentialRepository::OldStoredCredentialKey);
const std::string kMapKey(CredentialRepository::StoredCredentialsKey);

// Copies an unreadable value to a key nobody else writes. False when the copy could not be stored.
bool KeepAside(const std::string& value) {
    std::string key;
    for (int n = 1; key.empty() || SharedPrefs::Get(key).has_value(); ++n) key = kMapKey + ".unreadable-" + std::to_string(n);
    if (!SharedPrefs::Put(key, value)) {
        Platform::Core::Debug::LogError("[CredentialRepository] The stored credentials cannot be read nor kept aside; "
                                        "nothing was changed");
        return false;
    }
    Platform::Core::Debug::LogWarning("[CredentialRepository] The stored credentials cannot be read; kept as " + key +
                                      " and started anew");
    return true;
}

}  // namespace

std::shared_ptr<BackendCredential> CredentialRepository::Get(const std::string& titleId) {
    // An entry of an earlier version moves into the map under its own title id.
    if (auto old = SharedPrefs::Get(kOldKey); old && !old->empty()) {
        std::shared_ptr<BackendCredential> restored;
        try {
            restored = CredentialJson::ReadCredential(*old).Substantiate();
        } catch (const CredentialFormatError&) {
        }
        // Removed only once it is in the map, so a failed write loses nothing.
        if (restored && Store(restored->TitleId, restored.get())) SharedPrefs::Delete(kOldKey);
    }

    auto text = SharedPrefs::Get(kMapKey);
    if (!text || text->empty()) return nullptr;
    try {
        return CredentialJson::ReadStored(*text).Get(titleId);
    } catch (const CredentialFormatError&) {
        return nullptr;
    }
}

bool CredentialRepository::CanStore() {
    const std::string probe = kMapKey + ".probe";
    if (!SharedPrefs::Put(probe, "probe")) return false;
    SharedPrefs::Delete(probe);
    return true;
}

void CredentialRepository::Set(const std::string& titleId, std::shared_ptr<const BackendCredential> credential) {
    Store(titleId, credential.get());
}

bool CredentialRepository::Store(const std::string& titleId, const BackendCredential* credential) {
    StoredCredentials stored;
    if (auto text = SharedPrefs::Get(kMapKey); text && !text->empty()) {
        try {
            stored = CredentialJson::ReadStored(*text);
        } catch (const CredentialFormatError&) {
            if (!KeepAside(*text)) return false;
        }
    }
    if (credential) {
        stored.Set(titleId, *credential);
    } else {
        stored.Remove(titleId);
    }
    return SharedPrefs::Put(kMapKey, CredentialJson::Write(stored));
}

}  // namespace Orvik::Authentication
