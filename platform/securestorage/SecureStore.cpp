/*
 * Keeps string pairs as a single JSON object and holds nothing in memory between calls. Reads and
 * changes both start in Load, which hands the text to Parse and sets a bad file aside through
 * KeepAside. A change then edits the loaded map and passes the whole of it to Store. The writable
 * flag links the two halves: it tells a change whether the path is free to be written.
 */
#include "platform/securestorage/SecureStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/PlayerPrefs.h"

namespace Platform::SecureStorage {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

constexpr unsigned FileMode = 0600;
constexpr mode_t FolderMode = 0700;

// The stamp has a resolution of one second, so it is not unique by itself; KeepAside adds a number
// when needed.
std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    ::gmtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
    return buffer;
}

// Moves an unreadable file out of the way so nothing ever overwrites it. False when it stays put.
bool KeepAside(const std::string& path) {
    std::string base = path + ".corrupt-" + UtcStamp();
    std::string target = base;
    std::error_code ec;
    // Renaming onto an existing file would replace it, so "-1", "-2" and so on are tried until a
    // name is free. Earlier copies from the same second survive this way.
    for (int n = 1; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), target.c_str()) != 0) {
        Core::Debug::LogError("[SecureStore] Cannot move aside the unreadable store " + path + ": " +
                              std::strerror(errno));
        return false;
    }
    Core::Debug::LogWarning("[SecureStore] Unreadable store " + path + " treated as empty; kept as " + target);
    return true;
}

// All or nothing: {"a":"x","b":1} is rejected as a whole because of the number. Skipping just that
// entry would lose it at the next rewrite. Parse errors come back as a discarded value, not as an
// exception.
std::optional<Values> Parse(const std::string& text) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    Values values;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!it->is_string()) return std::nullopt;
        values.emplace(it.key(), it->get<std::string>());
    }
    return values;
}

// The stored values. `writable` turns false when an unreadable file could not be moved aside.
Values Load(const std::string& path, bool& writable) {
    writable = true;
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling symbolic link counts as present
    // and is moved aside rather than taken for an absent file.
    if (!fs::exists(fs::symlink_status(path, ec))) return {};
    std::ifstream in(path, std::ios::binary);
    std::optional<Values> values;
    if (in) {
        std::ostringstream buffer;
        buffer << in.rdbuf();
        if (!in.bad()) values = Parse(buffer.str());
    }
    if (values) return *values;
    writable = KeepAside(path);
    return {};
}

// Creates missing folders private to the user; existing folders are left as they are.
bool EnsureFolder(const fs::path& folder) {
    // Ends the recursion for a relative path, whose topmost parent is empty.
    if (folder.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    if (!EnsureFolder(folder.parent_path())) return false;
    // EEXIST counts as success because the folder may have appeared since the check above.
    if (::mkdir(folder.c_str(), FolderMode) != 0 && errno != EEXIST) {
        Core::Debug::LogError("[SecureStore] Cannot create " + folder.string() + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

bool Store(const std::string& path, const Values& values) {
    if (!EnsureFolder(fs::path(path).parent_path())) return false;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values) json[key] = value;
    return Core::WriteFileAtomically(path, json.dump(), FileMode);
}

}  // namespace

SecureStore::SecureStore() : path_(DefaultPath()) {}

SecureStore::SecureStore(std::string path) : path_(std::move(path)) {}

std::string SecureStore::DefaultPath() { return Core::Application::persistentDataPath() + "/secure.json"; }

// Although const, this can rename a file on disk, since Load sets an unreadable one aside on reads
// too. The flag is ignored here because nothing is written.
std::optional<std::string> SecureStore::GetString(const std::string& key) const {
    bool writable = true;
    Values values = Load(path_, writable);
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

bool SecureStore::Has(const std::string& key) const { return GetString(key).has_value(); }

bool SecureStore::SetString(const std::string& key, const std::string& value) {
    bool writable = true;
    Values values = Load(path_, writable);
    // The unreadable file still sits at the path, and storing now would replace it.
    if (!writable) return false;
    values[key] = value;
    return Store(path_, values);
}

bool SecureStore::Delete(const std::string& key) {
    bool writable = true;
    Values values = Load(path_, writable);
    if (!writable) return false;
    // With nothing to remove, the file is neither rewritten nor created.
    if (values.erase(key) == 0) return true;
    return Store(path_, values);
}

}  // namespace Platform::SecureStorage
