#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/battle/character/IUnlocker.h"

namespace Orvik::Battle {

class CharacterBehaviour;
class IAutoUnlockerView;
class LockDeviceTerminal;

// Placed by an unlock skill at a terminal: unlocks on its own, for its owner, like a survivor.
class AutoUnlocker : public Platform::Core::Behaviour, public IUnlocker {
public:
    static constexpr float DestroyDelaySeconds = 3.0f;
    static constexpr const char* Label = "解除中...";

    AutoUnlocker() = default;
    AutoUnlocker(const AutoUnlocker& other) = default;

    // Wired by the template; either may be empty.
    std::function<void()> onStartUnlock;
    std::function<void()> onEndUnlock;

    void Initialize(CharacterBehaviour* owner, LockDeviceTerminal* target, float unlockSpeed);
    void StartUnlocking();
    // Ends the unlocking; the object goes a few seconds later.
    void EndUnlocking();

    // None once the owner or the terminal is gone.
    CharacterBehaviour* Owner() const;
    LockDeviceTerminal* Target() const;
    float UnlockSpeed() const override { return unlockSpeed_; }
    std::int32_t UnlockerId() const override { return GetInstanceID(); }

private:
    // Either may go while the unlocker works, its owner by leaving the battle.
    Platform::Core::Ref<CharacterBehaviour> owner_;
    Platform::Core::Ref<LockDeviceTerminal> target_;
    float unlockSpeed_ = 0.0f;
    // The HUD's survivors view, found at the start when the local player owns the unlocker.
    Platform::Core::Ref<const Platform::Core::Object> survivorsViewObject_;
    IAutoUnlockerView* survivorsView_ = nullptr;
};

}  // namespace Orvik::Battle
