#pragma once
#include <string>

#include "platform/animation/Playable.h"

namespace Orvik::UI {

// One named animation of a UI animation graph: its playable sits on one input of the graph's mixer.
class IUserInterfaceAnimation {
public:
    virtual ~IUserInterfaceAnimation() = default;
    virtual const std::string& Name() const = 0;
    virtual Platform::Animation::Playable Playable() const = 0;
    virtual int Port() const = 0;
    virtual void SetPort(int port) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Rewind() = 0;
    // Each evaluation of the graph.
    virtual void Update(double deltaTime) = 0;
};

}  // namespace Orvik::UI
