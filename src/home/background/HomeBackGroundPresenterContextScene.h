#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::Home {

// Which main scene the background stands behind: home, or the battle top screen.
enum class HomeBackGroundPresenterContextScene : std::int32_t {
    Default = 0,
    BattleTop = 1,
};

constexpr auto EnumEntries(HomeBackGroundPresenterContextScene) {
    using enum HomeBackGroundPresenterContextScene;
    return std::to_array<EnumEntry<HomeBackGroundPresenterContextScene>>({{Default, "Default"}, {BattleTop, "BattleTop"}});
}

// The context as the background scene's installer binds it (the container binds classes only).
struct HomeBackGroundPresenterContextSceneBinding {
    HomeBackGroundPresenterContextScene value = HomeBackGroundPresenterContextScene::Default;
};

}  // namespace Orvik::Home
