/*
 * Builds the grant reason object that a JSON text describes. The text is parsed once and its root
 * is read twice: first for the type number alone, then in full as the concrete reason that number
 * selects. The caller owns the result through the base class pointer.
 */
#include "src/data/GrantItemReasonDeserializer.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {

// The type read as a plain number, so that an unknown one is told apart from malformed JSON.
struct ReasonTypeOnly {
    // An absent type leaves this 0, which then selects the general reason.
    std::int32_t ReasonType = 0;
};
constexpr auto kTypeMembers = [](auto& v, auto& r) { v("ReasonType", r.ReasonType); };
void ReadJson(const Json::Reader& in, ReasonTypeOnly& value) { Json::ReadMembers(in, value, kTypeMembers); }

}  // namespace

std::unique_ptr<AbstractGrantItemReason> GrantItemReasonDeserializer::Parse(std::string_view json) {
    const auto document = Json::Document::Parse(json);
    const auto type = Json::Read<ReasonTypeOnly>(document.Root()).ReasonType;
    switch (type) {
        // EnumToNumber is constexpr, so the enum values can serve as case labels for the plain
        // number.
        case EnumToNumber(GrantItemReasonType::LoginPack):
            return std::make_unique<GrantItemLoginPackReason>(Json::Read<GrantItemLoginPackReason>(document.Root()));
        case EnumToNumber(GrantItemReasonType::General):
            return std::make_unique<GrantItemGeneralReason>(Json::Read<GrantItemGeneralReason>(document.Root()));
        default: throw std::out_of_range("ReasonType " + std::to_string(type) + " is not a grant reason");
    }
}

}  // namespace Orvik::SharedModels
