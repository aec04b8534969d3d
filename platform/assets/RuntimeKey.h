#pragma once
#include <compare>
#include <functional>
#include <string>
#include <utility>

namespace Platform::Assets {

class AssetReference;

// What the addressable system accepts as a key: an address, a label, or an asset's GUID (the key
// an asset reference stands for). Keys compare by their text.
class RuntimeKey {
public:
    RuntimeKey() = default;
    RuntimeKey(std::string text) : text_(std::move(text)) {}
    RuntimeKey(const char* text) : text_(text ? text : "") {}
    RuntimeKey(const AssetReference& reference);

    const std::string& Text() const { return text_; }
    bool IsValid() const { return !text_.empty(); }

    bool operator==(const RuntimeKey& other) const = default;
    auto operator<=>(const RuntimeKey& other) const = default;

private:
    std::string text_;
};

}  // namespace Platform::Assets

template <>
struct std::hash<Platform::Assets::RuntimeKey> {
    size_t operator()(const Platform::Assets::RuntimeKey& key) const noexcept { return std::hash<std::string>{}(key.Text()); }
};
