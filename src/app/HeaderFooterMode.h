/*
 * Lists the header and footer layouts a screen can ask for and pairs each value with its name. A
 * screen's component carries one of each, and both start as Keep.
 */
#pragma once
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "src/data/Enum.h"

namespace Orvik {

// The numbers are written out, so a new mode can be listed anywhere without shifting the others.
enum class HeaderMode : std::int32_t {
    Keep = 0,
    Disabled = 1,
    Home = 2,
    UIScene = 3,
    BackButtonOnly = 4,
    BackButtonAndCurrencies = 5,
    Shop = 6,
};
enum class FooterMode : std::int32_t { Keep = 0, Disabled = 1, Home = 2, UIScene = 3 };

constexpr auto EnumEntries(HeaderMode) {
    using enum HeaderMode;
    // Nothing ties this table to the enum: a mode without a row here still compiles.
    return std::to_array<EnumEntry<HeaderMode>>({{Keep, "Keep"},
                                                 {Disabled, "Disabled"},
                                                 {Home, "Home"},
                                                 {UIScene, "UIScene"},
                                                 {BackButtonOnly, "BackButtonOnly"},
                                                 {BackButtonAndCurrencies, "BackButtonAndCurrencies"},
                                                 {Shop, "Shop"}});
}
// The unnamed parameter only picks the overload by its type; its value is not read.
constexpr auto EnumEntries(FooterMode) {
    using enum FooterMode;
    return std::to_array<EnumEntry<FooterMode>>({{Keep, "Keep"}, {Disabled, "Disabled"}, {Home, "Home"}, {UIScene, "UIScene"}});
}

// On a UI root: the header and footer that screen wants while it has the focus.
class HeaderFooterMode : public Platform::Core::Behaviour {
public:
    // Authored.
    HeaderMode headerMode = HeaderMode::Keep;
    FooterMode footerMode = FooterMode::Keep;
};

}  // namespace Orvik
