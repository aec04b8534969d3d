#include "platform/resources/Resources.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Debug.h"

namespace Platform::Resources {
namespace {

namespace fs = std::filesystem;

std::string& RootOverride() {
    static std::string root;
    return root;
}

std::string InstalledRoot() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // Beside the executable (the build tree links it there), then where `cmake --install` puts it.
    for (fs::path candidate : {exe.parent_path() / "assets", exe.parent_path() / ".." / "share" / "orvik" / "assets"})
        if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec).string();
    return {};
}

// Assets come only from under the root: no absolute paths, no "..", nothing empty.
bool Acceptable(const std::string& path) {
    if (path.empty()) return false;
    fs::path p(path);
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

}  // namespace

std::string Resources::Root() {
    if (!RootOverride().empty()) return RootOverride();
    if (const char* env = std::getenv("ORVIK_ASSETS"); env && *env) return env;
    // Computed once: the executable does not move while it runs.
    static const std::string installed = InstalledRoot();
    if (!installed.empty()) return installed;
    return "./assets";
}

void Resources::SetRoot(std::string path) { RootOverride() = std::move(path); }

std::optional<std::string> Resources::FindFile(const std::string& path) {
    if (!Acceptable(path)) {
        Core::Debug::LogWarning("[Resources] Refused a path outside the assets root: " + path);
        return std::nullopt;
    }
    fs::path base = fs::path(Root()) / "Resources" / path;
    // Data assets first, then text assets, then the name exactly as given.
    static const std::array<const char*, 4> extensions{".json", ".asset", ".txt", ".csv"};
    for (const char* ext : extensions) {
        fs::path candidate = base;
        candidate += ext;
        if (IsFile(candidate)) return candidate.string();
    }
    if (IsFile(base)) return base.string();
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = FindFile(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Core::Debug::LogWarning("[Resources] Cannot read " + *file);
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace Platform::Resources
