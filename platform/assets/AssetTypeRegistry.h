#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace Platform::Assets {

// What a data asset is made from when it loads.
struct AssetSource {
    std::string address;
    std::string guid;
    std::string type;
    std::string text;  // the file's or bundle entry's content
    // Loads an asset this one refers to (by address or GUID); it must be listed among the
    // asset's dependencies in the catalog so that its content is on the device.
    std::function<std::shared_ptr<Platform::Core::Object>(const std::string& key)> resolve;
};

// How each catalog asset type becomes an object. "TextAsset" is built in; data-asset kinds register
// their own. Templates ("GameObject") come from TemplateRegistry instead.
class AssetTypeRegistry {
public:
    using Factory = std::function<std::shared_ptr<Platform::Core::Object>(const AssetSource&)>;

    // Replaces any factory of that type.
    static void Register(const std::string& type, Factory factory);
    static void Unregister(const std::string& type);
    // Empty when the type has none.
    static Factory Find(const std::string& type);

    // How a key "key[name]" picks a part of a loaded asset of a type (a sprite of an atlas); null
    // when the asset has no part of that name.
    using SubObjectResolver =
        std::function<std::shared_ptr<Platform::Core::Object>(const std::shared_ptr<Platform::Core::Object>& asset, const std::string& name)>;
    static void RegisterSubObjects(const std::string& type, SubObjectResolver resolver);
    // Empty when assets of the type have no parts.
    static SubObjectResolver FindSubObjects(const std::string& type);
};

}  // namespace Platform::Assets
