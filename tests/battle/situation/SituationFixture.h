/*
 * Builds what the situation tests share: characters whose states can be set freely, stage rules
 * read through the master data loader, and a recorder for streams. Characters belong to their game
 * objects and come back as plain pointers, while rules and recorded lists are shared pointers. A
 * recorder holds its subscriptions until Clear, which the fixtures call before the engine goes
 * down.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/ICharacterState.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/MasterDataLoader.h"
#include "src/masterdata/StageRuleMasterData.h"
#include "src/settings/GameSetting.h"
#include "tests/battle/character/CharacterBehaviourPlainState.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

using SituationPlainState = CharacterBehaviourPlainState;

// A character of the role, at full HP in Default, whose every state can be set.
inline Battle::CharacterBehaviour* SituationCharacter(Battle::InGameCharacterRole role, const std::string& name = "Character",
                                                      int maxHp = 100) {
    using Battle::CharacterStateType;
    auto* character = Platform::Core::GameObject::Create(name)->AddComponent<Battle::CharacterBehaviour>();
    character->CharacterRole = role;
    character->SetMaxHp(maxHp);
    character->SetActualHp(maxHp);
    for (auto type : {CharacterStateType::Dying, CharacterStateType::Escaped, CharacterStateType::Unlocking}) {
        // The type is captured by value because the stored builder outlives the loop variable.
        // Dead gets no builder here, so setting it relies on what the state machine already has.
        character->StateMachine()->SetStateBuilder(type, [type](Battle::ICharacterStateContext&, Battle::IContextualActionTarget*) {
            return std::make_unique<SituationPlainState>(type);
        });
    }
    character->SetState(CharacterStateType::Default);
    return character;
}

// A stage rule read from its record, as the stages load it.
inline std::shared_ptr<const MasterData::StageRuleMasterData> SituationRule(Platform::Core::Engine& engine, const std::string& dir,
                                                                            int minimumTowers, int timeLimit,
                                                                            int timeUpDamageInterval = 3) {
    nlohmann::json record = {{"$type", "StageRuleMasterData"},
                             {"minimumTowerCountToUnlock", minimumTowers},
                             {"timeLimitTimeInSeconds", timeLimit},
                             {"timeUpDamage", 1},
                             {"timeUpDamageInterval", timeUpDamageInterval}};
    auto file = std::filesystem::path(dir) / "Rules" / "rule.asset";
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the record is written out
    // before the load begins. The path is fixed, and a second call with the same directory
    // overwrites the first record.
    std::ofstream(file) << record.dump();
    MasterData::MasterDataAssetSource source(dir);
    auto rule = std::make_shared<MasterData::StageRuleMasterData>();
    auto load = MasterData::MasterDataLoader::Load(source, "Rules/rule.asset", "StageRuleMasterData", *rule);
    // The load works on the local source and rule, so the engine is run here until it completes;
    // 600 bounds the wait.
    engine.RunUntil([&] { return load.IsCompleted(); }, 600);
    load.GetResult();
    return rule;
}

// Collects what a stream publishes while the test runs.
class SituationRecorder {
public:
    template <class T>
    std::shared_ptr<std::vector<T>> Record(const Platform::Reactive::Observable<T>& stream) {
        // A stream that replays its last value has filled the list by the time this returns, so a
        // test can dereference the result at once to see what a late subscriber hears.
        auto seen = std::make_shared<std::vector<T>>();
        subscriptions_.push_back(stream.Subscribe([seen](const T& value) { seen->push_back(value); }));
        return seen;
    }
    // Lists already handed out keep their contents. The handles are dropped too, so the
    // destructor's call after a tear-down finds nothing left to dispose.
    void Clear() {
        for (auto& subscription : subscriptions_) subscription->Dispose();
        subscriptions_.clear();
    }
    ~SituationRecorder() { Clear(); }

private:
    std::vector<Platform::Reactive::DisposablePtr> subscriptions_;
};

}  // namespace Orvik::Testing
