/*
 * Keeps baked meshes as files in one folder, each named by its source hash, so a lookup needs no
 * index: PathFor gives the place, and Load, Store and Has all go through it. Load checks only the
 * file's size and leaves judging the contents to NavMeshData::Deserialize.
 */
#include "platform/navigation/NavMeshCache.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/Application.h"
#include "platform/navigation/NavMeshData.h"

namespace Platform::Navigation {

namespace fs = std::filesystem;

namespace {

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

NavMeshCache::NavMeshCache(std::string folder)
    : folder_(folder.empty() ? (fs::path(Platform::Core::Application::persistentDataPath()) / "navmesh").string()
                             : std::move(folder)) {}

// Sixteen hex digits with leading zeros, so names have equal length: hash 255 gives
// "00000000000000ff.navmesh". That is 24 characters and the terminator, within the 32 of the
// buffer.
std::string NavMeshCache::PathFor(std::uint64_t sourceHash) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(sourceHash));
    return (fs::path(folder_) / name).string();
}

bool NavMeshCache::Has(std::uint64_t sourceHash) const {
    std::error_code ec;
    return fs::exists(PathFor(sourceHash), ec);
}

std::shared_ptr<NavMeshData> NavMeshCache::Load(std::uint64_t sourceHash, std::string* error) const {
    const auto path = PathFor(sourceHash);
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    // Fail returns bool, so the comma operator discards its result and makes the returned value a
    // null pointer.
    if (ec) return Fail(error, "no cached file"), nullptr;
    // Header and the largest mesh; anything bigger is not ours.
    if (size > NavMeshData::kMaxTileBytes + 4096) return Fail(error, "cached file too large"), nullptr;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    // A file that shrank after its size was taken gives a short read and fails here. An empty file
    // gets through and is refused by Deserialize as shorter than its header.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return Fail(error, "cached file unreadable"), nullptr;
    return NavMeshData::Deserialize(bytes, sourceHash, error);
}

bool NavMeshCache::Store(const NavMeshData& data, std::string* error) const {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return Fail(error, "cannot create " + folder_ + ": " + ec.message());
    const auto path = PathFor(data.sourceHash());
    const auto temp = path + ".tmp";
    const auto bytes = data.Serialize();
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A stream that failed to open or write stays failed, so this one test covers all three
        // steps. The enclosing block closes the file before the rename.
        if (!out.flush()) return Fail(error, "cannot write " + temp);
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return Fail(error, "cannot replace " + path);
    }
    return true;
}

}  // namespace Platform::Navigation
