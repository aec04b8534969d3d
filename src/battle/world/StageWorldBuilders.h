#pragma once

namespace Orvik::Battle {

// The battle side of stages built from stage assets: the builders that turn the world's markers
// (spawn points and groups, treasure points, territories, the height limit, spline paths) into
// their components, and a GameEnvironment for every stage scene. Called at start beside the
// other installs; Uninstall takes them away again.
class StageWorldBuilders {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace Orvik::Battle
