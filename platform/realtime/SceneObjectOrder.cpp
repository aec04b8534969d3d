/*
 * Turns an object's place in its scene into a key, and sorts, prints or hashes objects by it.
 * KeyOf walks from the object's transform up to the root; Sort, Path and, through Path, PathHash
 * build on that key, so a change to it alters the order, the text and the digest together.
 */
#include "platform/realtime/SceneObjectOrder.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/realtime/NetworkObject.h"

namespace Platform::Realtime {
namespace {

using Platform::Core::GameObject;
using Platform::Core::Transform;

struct Key {
    std::string scene;
    // Compared level by level, so a parent (0 Root) sorts before its child (0 Root, 2 Lock), and
    // index 2 comes before 10.
    std::vector<std::pair<int, std::string>> levels;  // root first
};

// A root has no parent to give a sibling index, so its position among the scene's roots stands in,
// or 0 when that cannot be found.
int RootIndex(const GameObject* go) {
    auto* scene = go->scene();
    if (!scene) return 0;
    auto roots = scene->GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), go);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

Key KeyOf(const NetworkObject& object) {
    Key key;
    const GameObject* go = object.gameObject();
    key.scene = go && go->scene() ? go->scene()->name() : std::string();
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        int index = t->parent() ? t->GetSiblingIndex() : RootIndex(t->gameObject());
        key.levels.emplace_back(index, t->gameObject()->name());
    }
    std::reverse(key.levels.begin(), key.levels.end());
    return key;
}

}  // namespace

void SceneObjectOrder::Sort(std::vector<NetworkObject*>& objects) {
    std::vector<std::pair<Key, NetworkObject*>> keyed;
    keyed.reserve(objects.size());
    for (auto* o : objects) keyed.emplace_back(KeyOf(*o), o);
    // Objects with equal keys keep their incoming order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first.scene, a.first.levels) < std::tie(b.first.scene, b.first.levels);
    });
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i] = keyed[i].second;
}

std::string SceneObjectOrder::Path(const NetworkObject& object) {
    auto key = KeyOf(object);
    std::string path = key.scene + ":";
    for (std::size_t i = 0; i < key.levels.size(); ++i) {
        if (i > 0) path += "/";
        path += std::to_string(key.levels[i].first) + "." + key.levels[i].second;
    }
    return path;
}

std::uint64_t SceneObjectOrder::PathHash(const NetworkObject& object) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // Bytes are taken unsigned: a negative char would spread its sign over the upper bits of the
    // hash.
    for (unsigned char c : Path(object)) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace Platform::Realtime
