#include "src/masterdata/MasterDataAssetSource.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/resources/Resources.h"

namespace Orvik::MasterData {
namespace {

namespace fs = std::filesystem;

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
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

}  // namespace

MasterDataAssetSource::MasterDataAssetSource() : state_(std::make_shared<State>()) {}

MasterDataAssetSource::MasterDataAssetSource(std::string root) : state_(std::make_shared<State>()) {
    state_->root = std::move(root);
}

Platform::Async::Task<std::optional<std::string>> MasterDataAssetSource::LoadText(std::string address) {
    return Load(state_, std::move(address));
}

Platform::Async::Task<std::optional<std::string>> MasterDataAssetSource::Load(std::shared_ptr<State> state,
                                                                            std::string address) {
    // Asset loads complete in a later step of the loop, never inside the call that starts them.
    co_await Platform::Async::Yield();
    if (state->disposed || !InsideRoot(address)) co_return std::nullopt;
    const std::string root = state->root.empty() ? Platform::Resources::Resources::Root() : state->root;
    co_return ReadFile(fs::path(root) / address);
}

void MasterDataAssetSource::Dispose() { state_->disposed = true; }

}  // namespace Orvik::MasterData
