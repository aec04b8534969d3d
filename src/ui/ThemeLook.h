#pragma once
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/ui/Theme.h"

namespace Orvik::UI {

// Puts the theme on what templates build. Templates that say nothing of their look leave images
// white and texts white and small; a screen's root gives every such image the surface of its role
// (a button's, a toggle's, a gauge's, a badge's, an icon's, else a panel's) and every text a colour
// that reads against what lies under it.
class ThemeLook {
public:
    // Paints `image` as `role`, rounded as `shape`, at the size its rectangle has now.
    static void Surface(Platform::UI::Image* image, ThemeColor role, ThemeShape shape);
    // A button's surface, with the theme's pressed and disabled looks as its tints.
    static void Button(Platform::UI::Button* button, Platform::UI::Image* image, bool primary = false);
    // The colour (and, when still the default, the size) of `text` that reads on `under`.
    static void TextOn(Platform::UI::Text* text, const Platform::Math::Color& under, ThemeFont font = ThemeFont::Body);
    // The opaque colour under a graphic on `go`: the images of its ancestors (and its own object's)
    // drawn over the screen's background.
    static Platform::Math::Color ColorUnder(const Platform::Core::GameObject* go);
    // The whole tree under `root`: untouched images get their role's surface (a screen's main
    // action the primary button's), texts whose colour does not read on what is under them get one
    // that does.
    static void Apply(Platform::Core::GameObject* root);
    // Whether a button of that name is its screen's main action: going on in a dialog, into a
    // battle from home, the battle top and the search, on to the next battle from a result.
    static bool IsPrimaryAction(std::string_view buttonName);
};

}  // namespace Orvik::UI
