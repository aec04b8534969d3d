/*
 * Keeps localised references in a map keyed by the name of the enum value, so a member name in the
 * asset must equal the StringTableKey name exactly for a lookup to find it. Loading parses the
 * asset into that map; a text lookup then finds the entry, stores its arguments on it and resolves
 * it through the safe lookup.
 */
#include "src/strings/StringTable.h"

#include <stdexcept>

#include "platform/resources/Resources.h"
#include "src/data/Json.h"
#include "src/strings/LocalizedObjectExtensions.h"
#include "src/strings/LocalizedStringJson.h"

namespace Orvik {
namespace {

std::string NameOf(StringTableKey key) { return std::string(EnumName(key)); }

}  // namespace

std::shared_ptr<StringTable> StringTable::Load(const std::string& resourcePath) {
    auto text = Platform::Resources::Resources::LoadText(resourcePath);
    if (!text) throw std::runtime_error("String table asset \"" + resourcePath + "\" is missing");
    auto document = Json::Document::Parse(*text);
    Json::Reader root(document.Root());
    // An object without "map" still gives a table, an empty one in which every key reads as
    // undefined.
    root.RequireObject();
    std::map<std::string, Platform::Localization::LocalizedString> map;
    if (auto member = root.Member("map")) ReadJson(*member, map);
    return std::make_shared<StringTable>(std::move(map));
}

bool StringTable::HasKey(StringTableKey key) const { return map_.contains(NameOf(key)); }

// Points into the map itself. Adding other keys leaves the pointer valid, and AddKey on the same
// key assigns to the object it points at.
Platform::Localization::LocalizedString* StringTable::Get(StringTableKey key) {
    auto it = map_.find(NameOf(key));
    return it == map_.end() ? nullptr : &it->second;
}

const Platform::Localization::LocalizedString* StringTable::Get(StringTableKey key) const {
    auto it = map_.find(NameOf(key));
    return it == map_.end() ? nullptr : &it->second;
}

std::string StringTable::GetLocalized(StringTableKey key) { return Lookup(key, {}); }

std::string StringTable::GetLocalized(StringTableKey key, const Platform::Localization::NamedArguments& arguments) {
    return Lookup(key, {arguments});
}

std::string StringTable::Lookup(StringTableKey key, Platform::Localization::FormatArguments arguments) {
    auto* entry = Get(key);
    if (!entry) return std::string(UndefinedText);
    // Set afresh on every call, so a lookup without arguments never sees an earlier call's.
    entry->Arguments() = std::move(arguments);
    return LocalizedObjectExtensions::GetSafeLocalizedString(*entry);
}

void StringTable::AddKey(StringTableKey key) {
    map_.insert_or_assign(NameOf(key), Platform::Localization::LocalizedString());
}

}  // namespace Orvik
