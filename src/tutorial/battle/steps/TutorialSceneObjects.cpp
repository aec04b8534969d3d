/*
 * Finds a scene object by a path of names separated by slashes, searching depth first and
 * returning the first full match. Ordinary roots of all the scenes are tried first; only if none
 * fits is the path tried below the stage roots. Objects about to be destroyed are passed over, so
 * a path can lead to their replacement of the same name.
 */
#include "src/tutorial/battle/steps/TutorialSceneObjects.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/scenes/SceneManager.h"
#include "src/network/StageObjectMarker.h"

namespace Orvik::Tutorial {

namespace {

// The result has at least one name, which lets Find read names.front(). Empty pieces are kept:
// "Hall/Terminal" gives two names, "/Hall" gives an empty one and "Hall".
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> names;
    std::string::size_type start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        names.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return names;
}

// Names repeat among siblings (every tower has a "Terminal"), so every match is followed.
Platform::Core::GameObject* Descend(Platform::Core::GameObject* object, const std::vector<std::string>& names,
                                    std::size_t index) {
    if (index == names.size()) return object;
    auto* transform = object->transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        auto* child = transform->GetChild(i)->gameObject();
        if (child->IsDestroyRequested() || child->name() != names[index]) continue;
        // A dead end below one child does not end the search: if the first of two "Tower" children
        // has no "Terminal", the second is tried.
        if (auto* found = Descend(child, names, index + 1)) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<Platform::Core::Scene*> TutorialSceneObjects::Scenes() {
    std::vector<Platform::Core::Scene*> scenes;
    auto* active = Platform::Scenes::SceneManager::GetActiveScene();
    // The active scene goes first so that it wins when several scenes hold the same path; the loop
    // below leaves it out so it is not listed twice.
    if (active) scenes.push_back(active);
    for (auto* scene : Platform::Scenes::SceneManager::LoadedScenes())
        if (scene != active) scenes.push_back(scene);
    return scenes;
}

Platform::Core::GameObject* TutorialSceneObjects::Find(const std::string& path) {
    if (path.empty()) return nullptr;
    const auto names = Split(path);
    const auto scenes = Scenes();
    for (auto* scene : scenes)
        for (auto* root : scene->GetRootGameObjects()) {
            if (root->IsDestroyRequested() || root->name() != names.front()) continue;
            // The root has matched names[0], so its children go on at index 1. For the path "Hall"
            // that already equals the size, and the root itself is returned.
            if (auto* found = Descend(root, names, 1)) return found;
        }
    // A stage is built under a root of its own name; its paths start below it.
    for (auto* scene : scenes)
        for (auto* root : scene->GetRootGameObjects()) {
            if (root->IsDestroyRequested() || !root->GetComponent<Network::StageRoot>()) continue;
            // The stage root's own name is not part of the path here, so its children are matched
            // from index 0.
            if (auto* found = Descend(root, names, 0)) return found;
        }
    return nullptr;
}

}  // namespace Orvik::Tutorial
