/*
 * Stands in for a character and its HUD bars so that the work states can run without a real
 * character behind them. The public fields set what the state is told, such as input, jumping or a
 * HUD that is absent, while the log, lists and counters keep what the state did in return. One
 * fake can play the worker, the healed one, or both at once for a self-heal. Tests set the fields
 * directly and read the records afterwards; nothing is cleared unless a test does it.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/reactive/Subjects.h"
#include "src/battle/character/CharacterBehaviourHealingTarget.h"
#include "src/battle/character/ICharacterWorkContext.h"
#include "src/battle/character/IInGameProgressView.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/world/IProgression.h"

namespace Orvik::Testing {

// A HUD bar that records what it is told.
class WorkStatesFakeProgressView : public Battle::IInGameProgressView {
public:
    Battle::InGameProgressViewKind ProgressViewKind() const override { return Battle::InGameProgressViewKind::ProgressBar; }
    void SetLabel(const std::string& text, const std::string& headerText) override {
        label = text;
        header = headerText;
    }
    // Clearing the target with null counts as a call as well, so a bar that is set at the start
    // and cleared at the end shows 2.
    void SetTarget(const Battle::IProgression* value) override {
        target = value;
        ++targetCalls;
    }

    std::string label;
    std::string header;
    const Battle::IProgression* target = nullptr;
    int targetCalls = 0;
};

// A character at work, or being healed, that records every call in order.
class WorkStatesFakeCharacter : public Battle::ICharacterWorkContext {
public:
    // Both members are built with a null owner, since no real character stands behind the fake.
    WorkStatesFakeCharacter() : input(nullptr), healing(nullptr) {}

    bool WorkControlEnabled() const override { return controlEnabled; }
    const Battle::InGameCharacterInput& WorkInput() const override { return input; }
    // Holding still and cancelling are only counted. Keeping them out of `log` lets tests compare
    // the whole log with an exact list of steps.
    void WorkDoNotMove(float) override { ++stills; }
    void WorkHideWeapon() override { log.push_back("HideWeapon"); }
    void WorkShowWeapon() override { log.push_back("ShowWeapon"); }
    void WorkDisableAimIK() override { log.push_back("DisableAimIK"); }
    void WorkCancel() override { ++cancels; }
    bool WorkContextualTargetIsCharacter() const override { return contextualIsCharacter; }
    void WorkStartUnlocking(Battle::LockDeviceBehaviour* device) override {
        log.push_back("StartUnlocking");
        // Start and end append to the same list, so one full run leaves two entries: first the
        // device named at the start, then the one named at the end, which may be null.
        devices.push_back(device);
    }
    void WorkEndUnlocking(Battle::LockDeviceBehaviour* device) override {
        log.push_back("EndUnlocking");
        devices.push_back(device);
    }
    void WorkStartUnboxing(Battle::ItemBoxBehaviour* box) override {
        log.push_back("StartUnboxing");
        boxes.push_back(box);
    }
    // No box is passed at the end, so the flag is kept in the log text and `boxes` holds starts
    // only.
    void WorkEndUnboxing(bool unlocked) override { log.push_back(unlocked ? "EndUnboxing open" : "EndUnboxing shut"); }
    void WorkStartHealing(Battle::CharacterBehaviour* target) override {
        log.push_back("StartHealing");
        healed.push_back(target);
    }
    void WorkEndHealing(Battle::CharacterBehaviour* target) override {
        log.push_back("EndHealing");
        healed.push_back(target);
    }
    // Without a HUD both lookups return null, which the states have to accept.
    Battle::IInGameProgressView* WorkFindProgressBar() const override { return hasHud ? &progressBar : nullptr; }
    Battle::IInGameProgressView* WorkFindTaskProgression() const override { return hasHud ? &taskProgression : nullptr; }
    void WorkHideInventoryView() override { log.push_back("HideInventory"); }

    Battle::CharacterBehaviour* WorkCharacter() override { return identity; }
    bool WorkIsDeadOrDying() const override { return deadOrDying; }
    bool WorkIsJumping() const override { return jumping; }
    std::string WorkPlayerName() const override { return playerName; }
    Battle::CharacterBehaviourHealingTarget* WorkHealingTarget() const override { return &healing; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnWorkTargetActing() const override { return acting; }

    // Plays an action of this character for whoever follows OnWorkTargetActing. Its effect on a
    // state shows at the state's next FixedUpdate.
    void Act() { acting.OnNext(Platform::Reactive::Unit{}); }

    bool controlEnabled = true;
    bool hasHud = true;
    bool contextualIsCharacter = true;
    bool deadOrDying = false;
    bool jumping = false;
    std::string playerName;
    // Stands for the character's identity in the start and end events; only compared.
    Battle::CharacterBehaviour* identity = nullptr;
    mutable Battle::InGameCharacterInput input;
    // Mutable because the const lookups above hand out non-const pointers to it; the same goes for
    // the two views below.
    mutable Battle::CharacterBehaviourHealingTarget healing;
    mutable WorkStatesFakeProgressView progressBar;
    mutable WorkStatesFakeProgressView taskProgression;
    Platform::Reactive::Subject<Platform::Reactive::Unit> acting;
    std::vector<std::string> log;
    std::vector<Battle::LockDeviceBehaviour*> devices;
    std::vector<Battle::ItemBoxBehaviour*> boxes;
    std::vector<Battle::CharacterBehaviour*> healed;
    int stills = 0;
    int cancels = 0;
};

}  // namespace Orvik::Testing
