/*
 * Keeps typed key-value preferences in memory and mirrors them to a JSON file. Each access takes
 * the state's lock and calls EnsureLoaded, which reads the file on first use or when the data
 * folder has changed. Setters only alter memory and mark it dirty; Save writes the whole store
 * through WriteFileAtomically, which replaces the old file by rename.
 */
#include "platform/core/PlayerPrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/EngineLocal.h"

namespace Platform::Core {
namespace {

using Json = nlohmann::json;

// `dirty` means `values` holds changes that Save has not written to `loadedPath` yet.
struct PrefsState {
    std::mutex mutex;
    std::string loadedPath;
    bool loaded = false;
    bool dirty = false;
    Json values = Json::object();  // key -> {"t": "s"|"i"|"f", "v": value}
};

// Each engine (each client of a process) reads and writes the preferences of its own data folder.
PrefsState& State() {
    static EngineLocal<PrefsState> state;
    return state.Get();
}

std::string PathNow() { return Application::persistentDataPath() + "/prefs.json"; }

// Caller holds the lock.
void EnsureLoaded(PrefsState& s) {
    std::string path = PathNow();
    if (s.loaded && s.loadedPath == path) return;
    // Set before the file is opened, so a missing or unreadable file counts as an empty store and
    // is not read again on every access.
    s.loaded = true;
    s.loadedPath = path;
    s.dirty = false;
    s.values = Json::object();
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::stringstream buffer;
    buffer << in.rdbuf();
    // With exceptions turned off, bad text yields a discarded value, which is tested below.
    auto parsed = Json::parse(buffer.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Debug::LogWarning("[PlayerPrefs] Unreadable preferences file ignored: " + path);
        return;
    }
    s.values = std::move(parsed);
}

template <class T>
T Read(const std::string& key, const char* type, T fallback) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    if (it == s.values.end() || !it->is_object()) return fallback;
    auto t = it->find("t");
    auto v = it->find("v");
    // The type tag must match, with no conversion between types: after SetInt("a", 3),
    // GetFloat("a", 1.5f) returns 1.5.
    if (t == it->end() || v == it->end() || *t != type) return fallback;
    // The tag comes from the file and may disagree with the value's real JSON type, in which case
    // get() throws.
    try {
        return v->get<T>();
    } catch (const Json::exception&) {
        return fallback;
    }
}

template <class T>
void Write(const std::string& key, const char* type, const T& value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    // Replaces the whole entry, so a key can change type and its old value is gone.
    s.values[key] = Json{{"t", type}, {"v", value}};
    s.dirty = true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& contents, unsigned mode) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    // A failure here is not reported separately; it shows up when the open below fails.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // The temporary file sits beside the target, because rename replaces a file atomically only
    // within one filesystem. The process id keeps two processes from sharing it.
    std::string tmp = path + ".tmp." + std::to_string(::getpid());
    // The umask can clear bits of the mode given to open, so fchmod sets them exactly afterwards.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        Debug::LogError("[Storage] Cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    ::fchmod(fd, mode);
    const char* data = contents.data();
    size_t left = contents.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        // write may take fewer bytes than asked; the loop goes on with the rest.
        data += n;
        left -= static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    ok = ok && ::fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even after an earlier
    // failure.
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        Debug::LogError("[Storage] Cannot write " + path + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read<std::string>(key, "s", defaultValue);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Read<int>(key, "i", defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Read<float>(key, "f", defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Write(key, "s", value); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Write(key, "i", value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Write(key, "f", value); }

// Looks at the key alone, so it can be true while a getter of another type returns its default.
bool PlayerPrefs::HasKey(const std::string& key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    return s.values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    if (s.values.erase(key) > 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    s.values = Json::object();
    s.dirty = true;
}

void PlayerPrefs::Save() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    if (!s.dirty) return;
    // A failed write leaves `dirty` set, so the next Save tries again.
    if (WriteFileAtomically(s.loadedPath, s.values.dump(2), 0644)) s.dirty = false;
}

std::string PlayerPrefs::FilePath() { return PathNow(); }

// Changes not yet saved are dropped.
void PlayerPrefs::Reload() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.dirty = false;
    s.values = Json::object();
}

}  // namespace Platform::Core
