#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "src/data/Guid.h"

namespace Orvik {

// Names a character by the GUID of its master record (also its catalog and inventory item id).
class CharacterId {
public:
    static const CharacterId Empty;

    constexpr CharacterId() = default;
    explicit constexpr CharacterId(const ::Orvik::Guid& guid) : guid_(guid) {}
    // Any GUID text form; other text throws FormatException.
    explicit CharacterId(std::string_view text);

    const ::Orvik::Guid& Guid() const { return guid_; }
    bool IsEmpty() const { return guid_.IsEmpty(); }
    // The canonical lower-case text.
    std::string ToString() const { return guid_.ToString(); }
    operator std::string() const { return ToString(); }  // NOLINT: ids convert to text implicitly

    bool Equals(const CharacterId& other) const { return guid_ == other.guid_; }
    // Parses the text; text that is not a GUID throws FormatException rather than comparing unequal.
    bool Equals(std::string_view text) const;

    friend bool operator==(const CharacterId& a, const CharacterId& b) { return a.Equals(b); }
    friend bool operator==(const CharacterId& a, std::string_view text) { return a.Equals(text); }

private:
    ::Orvik::Guid guid_;
};

inline const CharacterId CharacterId::Empty{};

}  // namespace Orvik

template <>
struct std::hash<Orvik::CharacterId> {
    std::size_t operator()(const Orvik::CharacterId& id) const noexcept { return id.Guid().Hash(); }
};
