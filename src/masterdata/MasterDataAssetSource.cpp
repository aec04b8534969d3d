/*
 * Loads the text of a master data asset by address, either through an AssetLoader or from files
 * under a root directory, a choice fixed when the source is constructed. LoadText hands the shared
 * State to a static coroutine, so a load still waiting when the source is destroyed keeps the
 * state alive, sees the disposed flag and ends with nullopt.
 */
#include "src/masterdata/MasterDataAssetSource.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/assets/TextAsset.h"
#include "platform/resources/Resources.h"
#include "src/addressable/AssetLoader.h"

namespace Orvik::MasterData {
namespace {

namespace fs = std::filesystem;

// Accepts only relative addresses without a ".." part: "a/b.asset" passes, while "a/../b.asset" is
// refused even though it would stay under the root.
bool InsideRoot(const std::string& address) {
    if (address.empty()) return false;
    fs::path path(address);
    if (path.is_absolute() || path.has_root_name()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file is not a failure: it yields an empty string, while nullopt stands for a
    // missing or unreadable one.
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

}  // namespace

namespace {
std::string& FixtureRoot() {
    static std::string root;
    return root;
}
}  // namespace

void MasterDataAssetSource::UseFilesUnder(std::string root) { FixtureRoot() = std::move(root); }

MasterDataAssetSource::MasterDataAssetSource() : state_(std::make_shared<State>()) {
    // The fixture root is read only here, so a later UseFilesUnder call affects just the sources
    // constructed after it.
    if (FixtureRoot().empty())
        state_->loader = std::make_unique<AssetLoader>();
    else
        state_->root = FixtureRoot();
}

MasterDataAssetSource::MasterDataAssetSource(std::string root) : state_(std::make_shared<State>()) {
    state_->root = std::move(root);
}

MasterDataAssetSource::~MasterDataAssetSource() { Dispose(); }

Platform::Async::Task<std::optional<std::string>> MasterDataAssetSource::LoadText(std::string address) {
    return Load(state_, std::move(address));
}

Platform::Async::Task<std::optional<std::string>> MasterDataAssetSource::Load(std::shared_ptr<State> state,
                                                                            std::string address) {
    if (state->loader) {
        if (state->disposed) co_return std::nullopt;
        auto load = state->loader->LoadAsync<Platform::Assets::TextAsset>(address);
        auto asset = co_await load;
        // Dispose may have run during the await, so the flag is tested again before the asset is
        // used.
        if (state->disposed || !asset) co_return std::nullopt;
        co_return asset->text();
    }
    // Asset loads complete in a later step of the loop, never inside the call that starts them.
    co_await Platform::Async::Yield();
    if (state->disposed || !InsideRoot(address)) co_return std::nullopt;
    const std::string root = state->root.empty() ? Platform::Resources::Resources::Root() : state->root;
    co_return ReadFile(fs::path(root) / address);
}

void MasterDataAssetSource::Dispose() {
    // The destructor calls this as well, so a repeated call must do nothing.
    if (state_->disposed) return;
    state_->disposed = true;
    if (state_->loader) state_->loader->Dispose();
}

}  // namespace Orvik::MasterData
