/*
 * Keeps two process-wide tables keyed by asset type name: factories that build an asset from its
 * source, and resolvers that pick a named part of a loaded one. Registering a type again replaces
 * its entry. Lookups return a copy, or an empty function that callers must test before calling.
 */
#include "platform/assets/AssetTypeRegistry.h"

#include <map>

#include "platform/assets/TextAsset.h"

namespace Platform::Assets {
namespace {

// Built on the first call, so even a registration made during static initialization finds the
// table ready with TextAsset in it.
std::map<std::string, AssetTypeRegistry::Factory>& Factories() {
    static std::map<std::string, AssetTypeRegistry::Factory> factories = {
        {"TextAsset", [](const AssetSource& source) { return std::make_shared<TextAsset>(source.text); }},
    };
    return factories;
}

std::map<std::string, AssetTypeRegistry::SubObjectResolver>& Resolvers() {
    static std::map<std::string, AssetTypeRegistry::SubObjectResolver> resolvers;
    return resolvers;
}

}  // namespace

void AssetTypeRegistry::RegisterSubObjects(const std::string& type, SubObjectResolver resolver) {
    Resolvers()[type] = std::move(resolver);
}

AssetTypeRegistry::SubObjectResolver AssetTypeRegistry::FindSubObjects(const std::string& type) {
    auto it = Resolvers().find(type);
    return it == Resolvers().end() ? SubObjectResolver{} : it->second;
}

void AssetTypeRegistry::Register(const std::string& type, Factory factory) { Factories()[type] = std::move(factory); }

void AssetTypeRegistry::Unregister(const std::string& type) { Factories().erase(type); }

AssetTypeRegistry::Factory AssetTypeRegistry::Find(const std::string& type) {
    auto it = Factories().find(type);
    return it == Factories().end() ? Factory{} : it->second;
}

}  // namespace Platform::Assets
