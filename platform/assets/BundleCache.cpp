/*
 * Keeps downloaded bundles as files, with the file system as the only record of what is stored.
 * Store checks the bytes against the catalog entry and the capacity, writes them under a temporary
 * name and renames the result into place. Lookups compare only the file's size with the catalog;
 * the hash is checked once, when the bytes are stored.
 */
#include "platform/assets/BundleCache.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/assets/ContentHash.h"

namespace Platform::Assets {
namespace {
namespace fs = std::filesystem;
}

BundleCache::BundleCache(std::string directory, std::optional<std::int64_t> capacity)
    : directory_(std::move(directory)), capacity_(capacity) {}

std::string BundleCache::PathOf(const CatalogBundle& bundle) const {
    // Names and hashes were checked when the catalog was read, so they are plain file names.
    return (fs::path(directory_) / bundle.name / bundle.hash).string();
}

bool BundleCache::Contains(const CatalogBundle& bundle) const {
    std::error_code ec;
    auto size = fs::file_size(PathOf(bundle), ec);
    return !ec && static_cast<std::int64_t>(size) == bundle.size;
}

std::optional<std::string> BundleCache::Read(const CatalogBundle& bundle) const {
    std::ifstream in(PathOf(bundle), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (static_cast<std::int64_t>(bytes.size()) != bundle.size) return std::nullopt;
    return bytes;
}

std::int64_t BundleCache::UsedBytes() const {
    std::int64_t used = 0;
    std::error_code ec;
    // A directory that does not exist yet sets ec at once, so the loop is skipped and the result
    // is 0. A file whose size cannot be read is left out of the sum.
    for (fs::recursive_directory_iterator it(directory_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code sizeError;
        if (it->is_regular_file(sizeError)) {
            auto size = it->file_size(sizeError);
            if (!sizeError) used += static_cast<std::int64_t>(size);
        }
    }
    return used;
}

// Older versions still count, because Store deletes them only after the new file is in place. With
// a capacity of 100 and 60 bytes used, 40 more fit and 41 do not.
bool BundleCache::HasRoomFor(std::int64_t bytes) const { return !capacity_ || UsedBytes() + bytes <= *capacity_; }

void BundleCache::Store(const CatalogBundle& bundle, std::string_view bytes) {
    if (static_cast<std::int64_t>(bytes.size()) != bundle.size)
        throw ContentMismatch("Downloaded " + std::to_string(bytes.size()) + " bytes where the catalog expects " +
                              std::to_string(bundle.size));
    if (ContentHash(bytes) != bundle.hash) throw ContentMismatch("Downloaded content does not match the catalog's hash");
    if (!HasRoomFor(bundle.size)) throw WriteError();

    fs::path target = PathOf(bundle);
    // The temporary file sits beside its target so that the rename stays within one directory; the
    // process id keeps two processes from sharing a temporary file.
    fs::path temporary = target;
    temporary += ".part-" + std::to_string(::getpid());
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) throw WriteError();
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            throw WriteError();
        }
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        throw WriteError();
    }
    // Paths are collected first, since deleting during the walk leaves open what the iterator
    // still visits. Failures are ignored here: the new bundle is already stored.
    std::vector<fs::path> older;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec))
        if (it->path() != target) older.push_back(it->path());
    for (const auto& path : older) fs::remove(path, ec);
}

bool BundleCache::Remove(const CatalogBundle& bundle) {
    std::error_code ec;
    // On failure remove_all returns the largest unsigned value, which passes the > 0 test, so ec
    // must be checked as well.
    return fs::remove_all(fs::path(PathOf(bundle)).parent_path(), ec) > 0 && !ec;
}

}  // namespace Platform::Assets
