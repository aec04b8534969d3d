#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "src/data/Guid.h"

namespace Orvik {

// Names a skin by the GUID of its master record. Unlike CharacterId it is never compared with text.
class CharacterSkinId {
public:
    static const CharacterSkinId Empty;

    constexpr CharacterSkinId() = default;
    explicit constexpr CharacterSkinId(const ::Orvik::Guid& guid) : guid_(guid) {}
    // Any GUID text form; other text throws FormatException.
    explicit CharacterSkinId(std::string_view text);

    const ::Orvik::Guid& Guid() const { return guid_; }
    bool IsEmpty() const { return guid_.IsEmpty(); }
    std::string ToString() const { return guid_.ToString(); }
    operator std::string() const { return ToString(); }  // NOLINT: ids convert to text implicitly

    bool Equals(const CharacterSkinId& other) const { return guid_ == other.guid_; }
    friend bool operator==(const CharacterSkinId& a, const CharacterSkinId& b) { return a.Equals(b); }

private:
    ::Orvik::Guid guid_;
};

inline const CharacterSkinId CharacterSkinId::Empty{};

}  // namespace Orvik

template <>
struct std::hash<Orvik::CharacterSkinId> {
    std::size_t operator()(const Orvik::CharacterSkinId& id) const noexcept { return id.Guid().Hash(); }
};
