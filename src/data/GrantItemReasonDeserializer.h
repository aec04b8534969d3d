#pragma once
#include <memory>
#include <string_view>

#include "src/data/AbstractGrantItemReason.h"

namespace Orvik::SharedModels {

class GrantItemReasonDeserializer {
public:
    // Reads the reason's type, then the same text as that kind of reason: a GrantItemGeneralReason
    // (also when ReasonType is absent) or a GrantItemLoginPackReason. An unknown type number throws
    // std::out_of_range; malformed JSON throws Json::ReadError.
    static std::unique_ptr<AbstractGrantItemReason> Parse(std::string_view json);
};

}  // namespace Orvik::SharedModels
