#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/skill/AbstractSkillEffect.h"
#include "src/battle/skill/AbstractSkillLifeCycle.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "tests/battle/skills/SkillsFixture.h"

namespace Orvik::Testing {

// A life cycle that finishes `seconds` after it was attached.
class SkillWorldTimedLifeCycle : public Battle::AbstractSkillLifeCycle {
public:
    float seconds = 1.0f;
    void Attach(CharacterBehaviour* /*owner*/) override { endAt_ = Platform::Core::Time::timeAsDouble() + seconds; }

protected:
    void Update() override {
        if (!IsFinished() && Platform::Core::Time::timeAsDouble() + 1e-6 >= endAt_) Dispose();
    }

private:
    double endAt_ = 0.0;
};

// Counts what every copy is given and taken back, over the test.
class SkillWorldCountingEffect : public Battle::AbstractSkillEffect {
public:
    static inline int privileged = 0;
    static inline int deprived = 0;
    void Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* /*target*/) override { ++privileged; }
    void Deprivation(CharacterBehaviour* /*character*/) override { ++deprived; }
};

// Skill parts driven directly, with a stage's towers and records of the environment's requests.
class SkillWorldFixture : public SkillsFixture {
protected:
    void SetUp() override {
        SkillsFixture::SetUp();
        SkillWorldCountingEffect::privileged = 0;
        SkillWorldCountingEffect::deprived = 0;
    }
    void TearDown() override {
        keep.clear();
        SkillsFixture::TearDown();
    }

    struct Tower {
        Battle::LockDeviceBehaviour* device = nullptr;
        Battle::LockDeviceTerminal* terminal = nullptr;
    };
    Tower MakeTower(Vector3 position, float maxProgress = 10.0f) {
        auto* object = GameObject::Create("Tower");
        object->transform()->SetPosition(position);
        Tower tower;
        tower.device = object->AddComponent<Battle::LockDeviceBehaviour>();
        tower.device->maxProgress = maxProgress;
        auto* terminalObject = GameObject::Create("Terminal", object->transform());
        tower.terminal = terminalObject->AddComponent<Battle::LockDeviceTerminal>();
        tower.terminal->lockDeviceBehaviour = tower.device;
        environment->Register(tower.terminal);
        return tower;
    }

    // A live effect component of its own object, as an activation holds it.
    template <class T>
    T* Effect() {
        return GameObject::Create("Effect")->AddComponent<T>();
    }

    template <class T>
    std::shared_ptr<std::vector<T>> Listen(const Platform::Reactive::Observable<T>& stream) {
        auto seen = std::make_shared<std::vector<T>>();
        keep.push_back(stream.Subscribe([seen](const T& value) { seen->push_back(value); }));
        return seen;
    }

    std::vector<Platform::Reactive::DisposablePtr> keep;
};

}  // namespace Orvik::Testing
