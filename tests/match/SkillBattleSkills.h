#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/skill/AbstractSkillLifeCycle.h"
#include "src/battle/skill/AbstractSkillRange.h"
#include "src/battle/skill/ActiveSkillTrigger.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/InGameSkill.h"
#include "src/battle/skill/MovementSpeedSkillEffect.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/MasterDataLoader.h"
#include "src/masterdata/SkillEffectMasterData.h"
#include "tests/match/BattleScriptFixture.h"

namespace Orvik::Testing {

// Lasts until its activation ends it.
class SkillBattleLifeCycle : public Battle::AbstractSkillLifeCycle {
public:
    void Attach(Battle::CharacterBehaviour* /*owner*/) override {}
};

// Reaches the owner when attached and lets it go when disposed.
class SkillBattleOwnerRange : public Battle::AbstractSkillRange {
public:
    void Attach(Battle::CharacterBehaviour* owner) override {
        owner_ = owner;
        if (owner_) onEnter.OnNext(owner_);
    }
    void Dispose() override {
        auto* leaving = std::exchange(owner_, nullptr);
        if (leaving && !leaving->IsDestroyed()) onExit.OnNext(leaving);
    }

protected:
    void OnDestroy() override { Dispose(); }

private:
    Battle::CharacterBehaviour* owner_ = nullptr;
};

// A started battle whose characters get skills built in code: one record shared by every peer,
// and on each peer's copy of a character a skill of that record (×1.5 movement on its owner).
class SkillBattleFixture : public BattleScriptFixture {
protected:
    using json = nlohmann::json;

    // The last client's survivor: the one character a client of this process steers for real.
    Battle::NetworkCharacter* SkillBattleSteered() const { return gameServer->MainCharacters()[4]; }

    // A skill effect record with these fields, read as the master data reads it; `id` must be a GUID.
    std::shared_ptr<const MasterData::SkillEffectMasterData> SkillBattleRecord(const std::string& id, json fields) {
        fields["$type"] = "SkillEffectMasterData";
        fields["id"] = id;
        const auto file = std::filesystem::path(skillBattleData_.path()) / "Records" / (id + ".asset");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << fields.dump();
        MasterData::MasterDataAssetSource source(skillBattleData_.path());
        auto record = std::make_shared<MasterData::SkillEffectMasterData>();
        Await(MasterData::MasterDataLoader::Load(source, "Records/" + id + ".asset", "SkillEffectMasterData", *record), 600);
        return record;
    }

    // The skill of `record` on every peer's copy of `character`, in peer order; the host's copy is
    // started, so its trigger fires from now on.
    template <class Trigger = Battle::ActiveSkillTrigger>
    std::vector<std::shared_ptr<Battle::InGameSkill>> SkillBattleGive(
        Battle::NetworkCharacter* character, const std::shared_ptr<const MasterData::SkillEffectMasterData>& record) {
        std::vector<std::shared_ptr<Battle::InGameSkill>> skills;
        for (const auto& peer : peers) {
            auto* copy = CopyOn<Battle::NetworkCharacter>(peer, character);
            auto* owner = copy ? copy->CharacterBehaviour() : nullptr;
            auto* holder = owner ? owner->Skill() : nullptr;
            if (!holder) return {};
            Battle::InGameSkillParts parts;
            auto* object = Platform::Core::GameObject::Create("Passive - " + record->Id(), owner->transform());
            parts.trigger = Platform::Core::GameObject::Create("Trigger");
            parts.trigger->AddComponent<Trigger>();
            parts.lifeCycle = Platform::Core::GameObject::CreateTemplate("LifeCycle");
            parts.lifeCycle->AddComponent<SkillBattleLifeCycle>();
            parts.effect = Platform::Core::GameObject::CreateTemplate("Effect");
            parts.effect->AddComponent<Battle::MovementSpeedSkillEffect>()->multiplier = 1.5f;
            parts.range = Platform::Core::GameObject::CreateTemplate("Range");
            parts.range->AddComponent<SkillBattleOwnerRange>();
            auto skill = std::make_shared<Battle::InGameSkill>();
            skill->Assemble(owner, record->Id(), record, std::move(parts), {}, object);
            holder->Add(skill);
            if (peer.network->Runner() == HostRunner()) skill->StartSkill();
            skills.push_back(std::move(skill));
        }
        return skills;
    }

    // Activations of each skill from now on, in the order of `skills`.
    std::shared_ptr<std::vector<int>> SkillBattleRuns(const std::vector<std::shared_ptr<Battle::InGameSkill>>& skills) {
        auto runs = std::make_shared<std::vector<int>>(skills.size(), 0);
        for (std::size_t i = 0; i < skills.size(); ++i)
            subscriptions.Add(skills[i]->OnInvoked().Subscribe([runs, i](auto) { ++(*runs)[i]; }));
        return runs;
    }

    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    TempDir skillBattleData_;
};

}  // namespace Orvik::Testing
