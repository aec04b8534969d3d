#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

namespace Orvik {

// Names a portable-item master record. The text is kept as given (it need not be a GUID) and
// compared by ordinal, so ids differing in letter case differ.
class PortableItemId {
public:
    PortableItemId() = default;
    explicit PortableItemId(std::string guid) : guid_(std::move(guid)) {}

    const std::string& Guid() const { return guid_; }
    // "PortableItemId { Guid = <text> }"
    std::string ToString() const;

    friend bool operator==(const PortableItemId&, const PortableItemId&) = default;

    template <std::size_t I>
    const std::string& get() const {
        static_assert(I == 0);
        return guid_;
    }

private:
    std::string guid_;
};

}  // namespace Orvik

template <>
struct std::tuple_size<Orvik::PortableItemId> : std::integral_constant<std::size_t, 1> {};
template <>
struct std::tuple_element<0, Orvik::PortableItemId> {
    using type = const std::string;
};
template <>
struct std::hash<Orvik::PortableItemId> {
    std::size_t operator()(const Orvik::PortableItemId& id) const noexcept {
        return std::hash<std::string>{}(id.Guid()) ^ 0x5bd1e995u;
    }
};
