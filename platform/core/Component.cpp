/*
 * Handles a component's tag, attachments and destroy callbacks, and the switching of behaviours on
 * and off. A new enabled value is stored at once, but callbacks follow only with a current engine,
 * on an active object that is no template, and while the behaviour is not being destroyed.
 * Exceptions from destroy callbacks and from OnDisable() are logged and go no further.
 */
#include "platform/core/Component.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace Platform::Core {

Component::~Component() = default;

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(const std::string& t) const { return tag() == t; }

int Component::AddDestroyCallback(std::function<void()> callback) {
    int id = nextCallbackId_++;
    destroyCallbacks_.emplace(id, std::move(callback));
    return id;
}

void Component::RemoveDestroyCallback(int id) { destroyCallbacks_.erase(id); }

std::shared_ptr<void>& Component::Attachment(const void* key) {
    // The returned reference points into a vector: a later call with a new key may move the
    // entries and leave it dangling.
    for (auto& [k, value] : attachments_)
        if (k == key) return value;
    return attachments_.emplace_back(key, nullptr).second;
}

void Component::RunDestroyCallbacks() {
    // Callbacks may add or remove others; run until none is left.
    while (!destroyCallbacks_.empty()) {
        // Taken out of the map before it runs, lowest id first, so a callback that throws is not
        // run again and one that removes its own id does no harm.
        auto node = destroyCallbacks_.extract(destroyCallbacks_.begin());
        try {
            node.mapped()();
        } catch (...) {
            Debug::LogException(std::current_exception(), this);
        }
    }
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    auto* go = gameObject();
    if (!go || go->IsTemplate() || IsDestroyRequested() || !go->activeInHierarchy()) return;
    auto* engine = Engine::Current();
    if (!engine) return;
    // Disabling applies at once; an enabling inside a creation batch waits for its end.
    if (value) {
        if (engine->InCreationBatch())
            engine->QueueAwake(go);
        else
            engine->ActivateBehaviour(this);  // the rest of the object is awake already
    } else if (onEnableCalled_) {
        // Cleared before the call, so the flag is right even if OnDisable() throws. A behaviour
        // whose OnEnable() has not run gets no OnDisable().
        onEnableCalled_ = false;
        try {
            OnDisable();
        } catch (...) {
            Debug::LogException(std::current_exception(), this);
        }
    }
}

bool Behaviour::isActiveAndEnabled() const {
    auto* go = gameObject();
    return enabled_ && go && !go->IsTemplate() && go->activeInHierarchy();
}

}  // namespace Platform::Core
