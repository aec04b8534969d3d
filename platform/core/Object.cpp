#include "platform/core/Object.h"

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace Platform::Core {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId++) {}
Object::Object(const Object& other) : std::enable_shared_from_this<Object>(), name_(other.name_), instanceId_(nextInstanceId++) {}
Object::~Object() = default;

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj || obj->IsDestroyRequested()) return;
    if (auto* engine = Engine::Current()) engine->RequestDestroy(obj, delaySeconds);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || obj->destroyed_) return;
    if (auto* engine = Engine::Current()) engine->DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    auto* engine = Engine::Current();
    if (!engine || !obj) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go) return;
    // Like the engine: only a root survives on its own. A child stays with its root's scene, so a
    // component deep in a hierarchy cannot carry the whole hierarchy out of it.
    if (go->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.", go);
        return;
    }
    engine->MoveToScene(go, engine->DontDestroyOnLoadScene());
}

std::string Object::GetTypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    // Namespaces print with dots, as type names do in the log tags.
    std::string dotted;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == ':' && i + 1 < out.size() && out[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += out[i];
        }
    }
    return dotted;
}

}  // namespace Platform::Core
