/*
 * Keeps one process-wide table that maps a scene address to its builder and optional build index.
 * Lookups by address go straight to the map, while a lookup by index walks it and relies on
 * Register keeping an index on one address only. A lookup that finds nothing answers with an empty
 * value instead of failing.
 */
#include "platform/scenes/SceneRegistry.h"

#include <map>

namespace Platform::Scenes {
namespace {

struct Entry {
    SceneRegistry::Builder builder;
    std::optional<int> buildIndex;
};

std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

}  // namespace

void SceneRegistry::Register(const std::string& address, Builder builder, std::optional<int> buildIndex) {
    auto& entries = Entries();
    // Another address holding this index loses it but stays registered, so its scene can still be
    // found by address.
    if (buildIndex)
        for (auto& [other, entry] : entries)
            if (other != address && entry.buildIndex == buildIndex) entry.buildIndex.reset();
    entries[address] = Entry{std::move(builder), buildIndex};
}

void SceneRegistry::Unregister(const std::string& address) { Entries().erase(address); }

SceneRegistry::Builder SceneRegistry::Find(const std::string& address) {
    auto& entries = Entries();
    auto it = entries.find(address);
    return it == entries.end() ? Builder{} : it->second.builder;
}

std::optional<std::string> SceneRegistry::AddressOf(int buildIndex) {
    for (auto& [address, entry] : Entries())
        if (entry.buildIndex == buildIndex) return address;
    return std::nullopt;
}

std::optional<int> SceneRegistry::BuildIndexOf(const std::string& address) {
    auto& entries = Entries();
    auto it = entries.find(address);
    return it == entries.end() ? std::nullopt : it->second.buildIndex;
}

std::string SceneRegistry::NameOf(const std::string& address) {
    std::string name = address;
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    // A dot in first place is kept: "A/.scene" gives ".scene", while "A/Home.v2.scene" gives
    // "Home.v2".
    if (auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name = name.substr(0, dot);
    return name;
}

}  // namespace Platform::Scenes
