#include "src/battle/hud/CameraOrganizer.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void CameraOrganizer::Follow(CharacterBehaviour* target) { target_ = target; }

CharacterBehaviour* CameraOrganizer::FollowTarget() const { return target_.get(); }

Platform::Core::Transform* CameraOrganizer::current() const { return current_.get(); }

void CameraOrganizer::SetCurrent(Platform::Core::Transform* camera) { current_ = camera; }

void CameraOrganizer::NotifyKillerFound() {
    const double now = Platform::Core::Time::timeAsDouble();
    if (lastKillerFoundTime_ && now - *lastKillerFoundTime_ < KillerFoundInterval) return;
    lastKillerFoundTime_ = now;
    onKillerFound_.OnNext({});
}

}  // namespace Orvik::Battle
