#pragma once

namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

// Something the stage can highlight, such as a character's body.
class IHighlightable {
public:
    virtual ~IHighlightable() = default;
    virtual void EnableHighlight(bool value) = 0;
    virtual Platform::Core::Transform* GetTransform() const = 0;
};

}  // namespace Orvik::Battle
