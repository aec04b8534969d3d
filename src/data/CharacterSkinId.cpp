/*
 * Builds a skin id from text by parsing it as a GUID.
 */
#include "src/data/CharacterSkinId.h"

namespace Orvik {

CharacterSkinId::CharacterSkinId(std::string_view text) : guid_(::Orvik::Guid::Parse(text)) {}

}  // namespace Orvik
