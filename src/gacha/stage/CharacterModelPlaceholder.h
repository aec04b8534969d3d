#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Orvik::GachaStage {

// Where the two bodies of a reveal stand: the near one and the far one.
struct CharacterModelPlaceholder {
    Platform::Core::Ref<Platform::Core::GameObject> nearPlaceholder;
    Platform::Core::Ref<Platform::Core::GameObject> farPlaceholder;

    Platform::Core::GameObject* NearPlaceholder() const { return nearPlaceholder.get(); }
    Platform::Core::GameObject* FarPlaceholder() const { return farPlaceholder.get(); }
};

}  // namespace Orvik::GachaStage
