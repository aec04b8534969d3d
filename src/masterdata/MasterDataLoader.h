#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/Task.h"

namespace Orvik::MasterData {

class MasterDataAsset;
class MasterDataAssetSource;

// Loads one master-data asset (an index) and every record it refers to, directly or through other
// records, each address once, so that references between them, cycles included, end up at the
// same shared objects. Every asset names its kind in "$type"; see assets/MasterData/README.md.
class MasterDataLoader {
public:
    // Gets the referenced asset and the owner of every asset of the load; answers "" or what is
    // wrong with the asset.
    using Binder = std::function<std::string(const MasterDataAsset&, const std::shared_ptr<const void>&)>;

    // Reads the asset at `address`, which must be of kind `type`, into `root`, then the records it
    // refers to. `source` and `root` must outlive the returned task. A missing or malformed asset,
    // a reference to a record that cannot be loaded or of the wrong kind throws
    // MasterDataLoadException naming the asset at fault.
    static Platform::Async::Task<> Load(MasterDataAssetSource& source, std::string address, std::string type,
                                        MasterDataAsset& root);

    // Called by the reader of the asset being read: a reference to the asset at `address`, read at
    // `path` of the current asset, to be bound once every asset is loaded.
    void Link(std::string address, std::string path, Binder bind);

    MasterDataLoader(const MasterDataLoader&) = delete;
    MasterDataLoader& operator=(const MasterDataLoader&) = delete;

private:
    struct Loaded {
        MasterDataAsset* asset = nullptr;
        std::string type;
    };
    struct PendingLink {
        std::string from;
        std::string path;
        std::string address;
        Binder bind;
    };

    explicit MasterDataLoader(std::string rootAddress);

    // Addresses referred to and not read yet, in the order first referred to.
    std::vector<std::string> TakeUnread();
    void ReadAsset(const std::string& address, const std::optional<std::string>& text, MasterDataAsset* root,
                   std::string_view rootType);
    void Bind();
    [[noreturn]] void Fail(const std::string& address, const std::string& problem) const;

    std::string rootAddress_;
    std::string current_;
    std::shared_ptr<std::vector<std::unique_ptr<MasterDataAsset>>> owned_;
    std::map<std::string, Loaded> loaded_;
    std::map<std::string, std::size_t> requested_;  // address -> first link referring to it
    std::vector<std::string> unread_;
    std::vector<PendingLink> links_;
};

}  // namespace Orvik::MasterData
