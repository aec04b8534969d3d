/*
 * Loads and saves the debug credential list as one JSON text under a single key. Reading takes the
 * text from the secure store, or from the plain preferences if the secure store has none, then
 * parses it and turns each entry into the object of its kind. Add and Remove go through that same
 * read and write back the whole list.
 */
#include "src/debugging/DebugCredentialRepository.h"

#include <string>
#include <vector>

#include "platform/core/PlayerPrefs.h"
#include "src/device/SharedPrefs.h"
#include "src/login/CredentialJson.h"

namespace Orvik::Debugging {

using Authentication::BackendCredential;
using Authentication::CredentialJson;
using EncryptedSharedPreference::SharedPrefs;
using Platform::Core::PlayerPrefs;

namespace {

const std::string& Key() {
    static const std::string key(DebugCredentialRepository::StoredProfilesKey);
    return key;
}

// The stored text, moving a list of an earlier version out of the plain preferences first. The
// preference copy goes only once the secure store holds it.
std::string StoredText() {
    if (auto text = SharedPrefs::Get(Key())) return *text;
    if (!PlayerPrefs::HasKey(Key())) return {};
    std::string text = PlayerPrefs::GetString(Key());
    // When this write fails, the text is still returned and the next read tries the move again.
    if (SharedPrefs::Put(Key(), text)) {
        PlayerPrefs::DeleteKey(Key());
        PlayerPrefs::Save();
    }
    return text;
}

}  // namespace

DebugCredentialCollection DebugCredentialRepository::Restore() {
    std::string text = StoredText();
    if (text.empty()) return {};
    std::vector<DebugCredentialCollection::CredentialPtr> credentials;
    for (auto& credential : CredentialJson::ReadCollection(text))
        credentials.push_back(std::make_shared<BackendCredential>(std::move(credential)));
    DebugCredentialCollection collection(std::move(credentials));
    // Parsing yields plain BackendCredential objects, so this step is what gives each its own
    // kind. Entries of unknown kind drop out here, and the next Store writes the list without
    // them.
    collection.Substantiate();
    return collection;
}

bool DebugCredentialRepository::Store(const DebugCredentialCollection& collection) {
    std::vector<BackendCredential> credentials;
    // Copying by value keeps just the BackendCredential part of each entry; null entries are
    // skipped.
    for (const auto& entry : collection.Entries())
        if (entry) credentials.push_back(*entry);
    return SharedPrefs::Put(Key(), CredentialJson::WriteCollection(credentials));
}

// If Restore throws on unreadable text, nothing is written over it.
void DebugCredentialRepository::Add(DebugCredentialCollection::CredentialPtr credential) {
    auto collection = Restore();
    collection.Add(std::move(credential));
    Store(collection);
}

void DebugCredentialRepository::Remove(const DebugCredentialCollection::CredentialPtr& credential) {
    auto collection = Restore();
    collection.Remove(credential);
    Store(collection);
}

// Writes without reading first, so it also works when the stored text cannot be parsed.
void DebugCredentialRepository::Clear() { SharedPrefs::Put(Key(), ""); }

}  // namespace Orvik::Debugging
