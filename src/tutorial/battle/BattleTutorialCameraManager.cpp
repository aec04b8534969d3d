/*
 * Keeps a map from script ids to virtual cameras cloned from templates. CreateCamera fills the
 * map, RemoveCamera takes an entry out and destroys its game object, and ClearAllCameras runs
 * RemoveCamera over whatever is held. The entries are Refs, so a camera destroyed elsewhere reads
 * as null instead of dangling.
 */
#include "src/tutorial/battle/BattleTutorialCameraManager.h"

#include <stdexcept>

#include "platform/camerarig/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/utils/ExpirableDictionary.h"

namespace Orvik::Tutorial {

BattleTutorialCameraManager::BattleTutorialCameraManager(BattleTutorialContext* context) : context_(context) {}

Platform::CameraRig::VirtualCamera* BattleTutorialCameraManager::CreateCamera(std::string id,
                                                                              const Platform::CameraRig::VirtualCamera* cameraTemplate,
                                                                              Platform::Core::Transform* at,
                                                                              Platform::Core::Transform* lookAt) {
    if (!cameraTemplate) throw std::invalid_argument("CreateCamera needs a camera template");
    auto* camera = Platform::Core::Instantiate(cameraTemplate, at);
    if (!camera) throw std::runtime_error("The camera template has no virtual camera");
    camera->SetLookAt(lookAt);
    camera->gameObject()->SetName(cameraTemplate->gameObject()->name());
    camera->transform()->SetLocalPosition(Platform::Math::Vector3(0.0f, 0.0f, 0.0f));
    camera->transform()->SetRotation(Platform::Math::Quaternion::identity());
    cameras_[std::move(id)] = camera;
    return camera;
}

void BattleTutorialCameraManager::RemoveCamera(const std::string& id) {
    auto it = cameras_.find(id);
    if (it == cameras_.end()) throw Utils::KeyNotFoundException("No tutorial camera: " + id);
    // The Ref is copied out first, because the erase invalidates the iterator it is read through.
    auto camera = it->second;
    cameras_.erase(it);
    // A camera already gone from the scene reads as null here, and then only its entry goes.
    if (auto* c = camera.get()) Platform::Core::Object::Destroy(c->gameObject());
}

void BattleTutorialCameraManager::ClearAllCameras() {
    // The ids are gathered first because RemoveCamera erases from the map, which would invalidate
    // the iterator of a loop walking it.
    std::vector<std::string> ids;
    for (const auto& [id, camera] : cameras_) ids.push_back(id);
    for (const auto& id : ids) RemoveCamera(id);
    cameras_.clear();
}

BattleTutorialContext* BattleTutorialCameraManager::Context() const { return context_.get(); }

}  // namespace Orvik::Tutorial
