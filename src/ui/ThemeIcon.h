#pragma once
#include <string>
#include <string_view>

#include "platform/ui/Image.h"
#include "src/masterdata/InGameCharacterRole.h"
#include "src/ui/Theme.h"

namespace Orvik::UI {

// The placeholder of an icon whose picture has no pixels (the shipped sprites carry only a size):
// a shape of the role's colour with the initial of what it shows (an item's, a character's or a
// skill's name) over it, so two icons read apart. An icon whose picture has pixels shows it alone.
class ThemeIcon {
public:
    // The child text that shows the initial.
    static constexpr const char* InitialName = "Initial";
    // The initial's height, as a share of the icon's.
    static constexpr float InitialShare = 0.55f;

    // The first character of `name` (a whole UTF-8 sequence), upper-cased when ASCII; "?" for a
    // name without one (empty, or starting with a broken sequence).
    static std::string Initial(std::string_view name);
    // Paints `image` as `role` with `name`'s initial, or shows its picture alone when it has one.
    static void Mark(Platform::UI::Image* image, std::string_view name, ThemeColor role = ThemeColor::Icon);
    // The colour of a character's icon by its side.
    static ThemeColor ColorOf(MasterData::InGameCharacterRole role);
};

}  // namespace Orvik::UI
