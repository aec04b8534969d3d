/*
 * Implements the text-taking members of CharacterId, both by way of Guid::Parse.
 */
#include "src/data/CharacterId.h"

namespace Orvik {

CharacterId::CharacterId(std::string_view text) : guid_(::Orvik::Guid::Parse(text)) {}

bool CharacterId::Equals(std::string_view text) const { return guid_ == ::Orvik::Guid::Parse(text); }

}  // namespace Orvik
