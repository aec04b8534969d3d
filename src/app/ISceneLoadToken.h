#pragma once

namespace Orvik {

// The argument of a scene: made by the caller of App::LoadMainScene, kept in the back history and
// read by the new scene's root.
class ISceneLoadToken {
public:
    virtual ~ISceneLoadToken() = default;
};

}  // namespace Orvik
