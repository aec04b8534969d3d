/*
 * Turns known currency codes into Japanese display names by exact, case-sensitive comparison; an
 * empty code comes back empty.
 */
#include "src/models/VirtualCurrencyType.h"

namespace Orvik {

std::string VirtualCurrencyType::DisplayName() const {
    if (name_ == "FS") return "神玉(無償)";
    if (name_ == "GD") return "ゴールド";
    if (name_ == "PS") return "神玉(有償)";
    if (name_ == "PT") return "ポイント";
    if (name_ == "TS") return "神玉";
    return name_;
}

}  // namespace Orvik
