#include "platform/navigation/NavMeshAgent.h"

#include "platform/core/Transform.h"

namespace Platform::Navigation {

void NavMeshAgent::Move(const Platform::Math::Vector3& offset) {
    auto* t = transform();
    t->SetPosition(t->position() + offset);
}

}  // namespace Platform::Navigation
