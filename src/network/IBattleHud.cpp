/*
 * Keeps the one installed HUD in a shared pointer; Installed lends it out and gives null while
 * none is set.
 */
#include "src/network/IBattleHud.h"

#include <utility>

namespace Orvik::Network {

namespace {
std::shared_ptr<IBattleHud>& InstalledHud() {
    static std::shared_ptr<IBattleHud> hud;
    return hud;
}
}  // namespace

IBattleHud* IBattleHud::Installed() { return InstalledHud().get(); }

void IBattleHud::Install(std::shared_ptr<IBattleHud> hud) { InstalledHud() = std::move(hud); }

}  // namespace Orvik::Network
