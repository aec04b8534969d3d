#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"

namespace Orvik::MasterData {

// Where master-data repositories get their assets: the JSON file at an asset's address under the
// assets root, read asynchronously as an asset load is. Each repository owns one and disposes it
// with itself. Stands in for the asset loader until repositories load through it.
class MasterDataAssetSource {
public:
    // Reads under the assets root of the built-in resources (ORVIK_ASSETS and its fallbacks),
    // looked up at each load.
    MasterDataAssetSource();
    // Reads under `root`.
    explicit MasterDataAssetSource(std::string root);

    // The text of the asset at `address`, from a later player-loop step; none when the file is
    // missing or unreadable, the address leaves the root (absolute or with ".."), or the source was
    // disposed before the load finished.
    Platform::Async::Task<std::optional<std::string>> LoadText(std::string address);

    void Dispose();
    bool IsDisposed() const { return state_->disposed; }

private:
    struct State {
        std::string root;
        bool disposed = false;
    };
    static Platform::Async::Task<std::optional<std::string>> Load(std::shared_ptr<State> state, std::string address);

    std::shared_ptr<State> state_;
};

}  // namespace Orvik::MasterData
