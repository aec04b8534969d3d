#pragma once
#include <memory>
#include <string>

#include "platform/assets/RuntimeKey.h"

namespace Platform::Scenes {

// A serialized reference to a scene by its address. It hands out the same key object every time,
// so keys taken from one reference compare equal as objects while another reference to the same
// address gives a different key.
class SceneReference {
public:
    SceneReference() = default;
    explicit SceneReference(std::string address)
        : key_(std::make_shared<const Platform::Assets::RuntimeKey>(std::move(address))) {}

    const std::shared_ptr<const Platform::Assets::RuntimeKey>& RuntimeKey() const { return key_; }
    std::string Address() const { return key_ ? key_->Text() : std::string(); }
    bool RuntimeKeyIsValid() const { return key_ && key_->IsValid(); }

private:
    std::shared_ptr<const Platform::Assets::RuntimeKey> key_;
};

}  // namespace Platform::Scenes
