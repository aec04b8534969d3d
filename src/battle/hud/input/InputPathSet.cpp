/*
 * Holds unique path strings in a plain vector: each insert scans what is already there, so
 * first-come order survives and lookup time grows with size.
 */
#include "src/battle/hud/input/InputPathSet.h"

#include <algorithm>

namespace Orvik::UI::Input {

InputPathSet::InputPathSet(const std::vector<std::string>& paths) {
    for (const auto& path : paths) Add(path);
}

bool InputPathSet::Add(const std::string& path) {
    if (Contains(path)) return false;
    paths_.push_back(path);
    return true;
}

bool InputPathSet::Contains(const std::string& path) const {
    return std::find(paths_.begin(), paths_.end(), path) != paths_.end();
}

}  // namespace Orvik::UI::Input
