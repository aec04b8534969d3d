#include "platform/assets/AssetTypeRegistry.h"

#include <map>

#include "platform/assets/TextAsset.h"

namespace Platform::Assets {
namespace {

std::map<std::string, AssetTypeRegistry::Factory>& Factories() {
    static std::map<std::string, AssetTypeRegistry::Factory> factories = {
        {"TextAsset", [](const AssetSource& source) { return std::make_shared<TextAsset>(source.text); }},
    };
    return factories;
}

}  // namespace

void AssetTypeRegistry::Register(const std::string& type, Factory factory) { Factories()[type] = std::move(factory); }

void AssetTypeRegistry::Unregister(const std::string& type) { Factories().erase(type); }

AssetTypeRegistry::Factory AssetTypeRegistry::Find(const std::string& type) {
    auto it = Factories().find(type);
    return it == Factories().end() ? Factory{} : it->second;
}

}  // namespace Platform::Assets
