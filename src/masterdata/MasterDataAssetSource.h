#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"

namespace Orvik {
class AssetLoader;
}

namespace Orvik::MasterData {

// Where master-data repositories get their assets. Each repository owns one and disposes it with
// itself, which releases what it loaded.
class MasterDataAssetSource {
public:
    // Loads by address through the source's own asset loader (the addressable catalog lists every
    // master-data asset).
    MasterDataAssetSource();
    // Reads the JSON file at the address under `root`, a frame later (content fixtures of tests).
    explicit MasterDataAssetSource(std::string root);
    ~MasterDataAssetSource();

    // While set, sources made without a root read the files under `root` instead of going through
    // the asset loader (content fixtures that the shipped catalog does not list); "" clears it.
    static void UseFilesUnder(std::string root);

    // The text of the asset at `address`, from a later player-loop step; none when the file is
    // missing or unreadable, the address leaves the root (absolute or with ".."), or the source was
    // disposed before the load finished.
    Platform::Async::Task<std::optional<std::string>> LoadText(std::string address);

    void Dispose();
    bool IsDisposed() const { return state_->disposed; }

private:
    struct State {
        std::string root;
        std::unique_ptr<AssetLoader> loader;
        bool disposed = false;
    };
    static Platform::Async::Task<std::optional<std::string>> Load(std::shared_ptr<State> state, std::string address);

    std::shared_ptr<State> state_;
};

}  // namespace Orvik::MasterData
