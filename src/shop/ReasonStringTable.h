#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace Orvik {
class StringTable;
}  // namespace Orvik

namespace Orvik::Shop {

// Turns the source word of a grant or consumption record into its text. Words compare exactly; a
// word neither table knows (an empty one included) reads "[Unknown Reason]". One per application.
class ReasonStringTable {
public:
    static constexpr std::string_view UnknownReason = "[Unknown Reason]";

    explicit ReasonStringTable(std::shared_ptr<Orvik::StringTable> stringTable) : StringTable(std::move(stringTable)) {}

    std::string GrantedReason(std::string_view source) const;
    std::string ConsumedReason(std::string_view source) const;

    std::shared_ptr<Orvik::StringTable> StringTable;
};

}  // namespace Orvik::Shop
