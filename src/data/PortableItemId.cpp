/*
 * Formats an id as its type name with the text inserted unescaped.
 */
#include "src/data/PortableItemId.h"

namespace Orvik {

std::string PortableItemId::ToString() const { return "PortableItemId { Guid = " + guid_ + " }"; }

}  // namespace Orvik
