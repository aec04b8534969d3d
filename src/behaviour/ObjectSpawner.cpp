/*
 * Copies a template and places the copy before its components wake, so their Awake code already
 * sees the final position. A creation batch held for the length of Spawn delays the waking.
 */
#include "src/behaviour/ObjectSpawner.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace Orvik {
namespace {

// The copy wakes once it stands where it belongs.
class CreationBatch {
public:
    CreationBatch() : engine_(Platform::Core::Engine::Require()) { engine_.BeginCreationBatch(); }
    // Ending the batch in the destructor covers every way out of Spawn, an exception included.
    ~CreationBatch() { engine_.EndCreationBatch(); }
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;

private:
    Platform::Core::Engine& engine_;
};

}  // namespace

Platform::Core::GameObject* ObjectSpawner::Spawn() {
    if (!templateObject) {
        Platform::Core::Debug::LogWarning("ObjectSpawner has no template to spawn", this);
        return nullptr;
    }
    // Must stand before Instantiate. It is released as Spawn returns, after the position has been
    // set.
    CreationBatch batch;
    Platform::Core::GameObject* copy = Platform::Core::Instantiate(templateObject.get());
    const auto position = at ? at->position() : Platform::Math::Vector3{0, 0, 0};
    copy->transform()->SetPositionAndRotation(position, Platform::Math::Quaternion::identity());
    return copy;
}

void ObjectSpawner::Start() {
    if (autoSpawnOnStart) Spawn();
}

}  // namespace Orvik
