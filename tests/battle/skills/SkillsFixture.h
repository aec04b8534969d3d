/*
 * Builds the small world in which the skill tests run: master data records written as files,
 * trigger templates listed in a content catalog, characters, and skills assembled from probe
 * parts. Probe ranges and life cycles replace real ones so that a test decides who is reached and
 * when an activation ends. SetUp must run before a character is made, because Character registers
 * it with the environment created there. Records and templates accumulate during a test, and their
 * index and catalog files are rewritten with each addition.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Addressables.h"
#include "platform/assets/AddressablesSettings.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillLifeCycle.h"
#include "src/battle/skill/AbstractSkillRange.h"
#include "src/battle/skill/ActiveSkillTrigger.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/InGameSkill.h"
#include "src/battle/skill/InGameSkillInvoker.h"
#include "src/battle/skill/MovementSpeedSkillEffect.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/masterdata/SkillEffectMasterData.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/settings/GameSetting.h"
#include "tests/masterdata/MasterDataFixture.h"

namespace Orvik::Battle {

// The character's skill holder, which only its initialisation sets otherwise.
class CharacterBehaviourTestAccess {
public:
    // Adds a holder only if the character has none, so calling it again returns the same one.
    static CharacterBehaviourSkill* GiveSkillHolder(CharacterBehaviour& character) {
        if (!character.skill) character.skill = character.gameObject()->AddComponent<CharacterBehaviourSkill>();
        return character.skill;
    }
    // Stores the bare pointer, so the caller keeps the composition alive for as long as the
    // character may use it.
    static void GiveComposition(CharacterBehaviour& character, CharacterComposition* composition) {
        character.composition = composition;
    }
};

}  // namespace Orvik::Battle

namespace Orvik::Testing {

using Battle::CharacterBehaviour;
using Battle::InGameSkill;
using Platform::Core::GameObject;
using Platform::Math::Vector3;
using Role = MasterData::InGameCharacterRole;

// A life cycle that lasts until the activation ends it, or ends during its own attach.
class SkillsProbeLifeCycle : public Battle::AbstractSkillLifeCycle {
public:
    // Has to be set before Attach runs, since it is read only there.
    bool finishAtAttach = false;
    void Attach(CharacterBehaviour* /*owner*/) override {
        if (finishAtAttach) Dispose();
    }
};

// A range that reaches the characters listed in `Targets` when attached and lets them go when
// disposed; Leave lets one go earlier.
class SkillsProbeRange : public Battle::AbstractSkillRange {
public:
    // Static, so all probe ranges read one list. It is read during Attach: fill it before invoking
    // the skill, as later changes don't affect a range already attached.
    static inline std::vector<CharacterBehaviour*> Targets;

    void Attach(CharacterBehaviour* /*owner*/) override {
        for (auto* character : Targets) {
            // Recorded before it is announced, so a handler that calls Leave or Dispose from
            // onEnter already finds the character inside.
            inside.push_back(character);
            onEnter.OnNext(character);
        }
    }
    void Dispose() override {
        // Dispose can come both from an explicit call and from OnDestroy; the flag keeps the exits
        // from being announced twice.
        if (disposed) return;
        disposed = true;
        // The list is emptied before the exits go out, so a handler that calls Leave meanwhile
        // finds nobody and causes no second exit. The copy keeps the loop valid.
        auto leaving = inside;
        inside.clear();
        for (auto* character : leaving) onExit.OnNext(character);
    }
    void Leave(CharacterBehaviour* character) {
        auto found = std::find(inside.begin(), inside.end(), character);
        // A character that never entered, or has already left, produces no exit.
        if (found == inside.end()) return;
        inside.erase(found);
        onExit.OnNext(character);
    }

    std::vector<CharacterBehaviour*> inside;
    bool disposed = false;

protected:
    void OnDestroy() override { Dispose(); }
};

// Records as master data files, templates as objects of the test, bare characters in a stage
// world with the default correction limits.
class SkillsFixture : public MasterDataFixture {
protected:
    void SetUp() override {
        MasterDataFixture::SetUp();
        GameSetting::SetInstance(GameSetting::FromJson("{}", "GameSetting"));
        environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        // The list is static and outlives a fixture, so it is cleared here and again in TearDown;
        // otherwise one test could reach characters of another.
        SkillsProbeRange::Targets.clear();
    }
    void TearDown() override {
        SkillsProbeRange::Targets.clear();
        // The registry is reached through static calls, so the addresses added by this test are
        // taken out by hand.
        for (const auto& address : templates_) Platform::Assets::TemplateRegistry::Unregister(address);
        Platform::Assets::Addressables::Configure({});
        MasterDataFixture::TearDown();
        GameSetting::SetInstance(nullptr);
    }

    // Starts at 100 of 100 hit points with an empty skill holder, so tests can hurt it or add
    // skills at once. The default role is Survivor and the default place the origin.
    CharacterBehaviour* Character(const std::string& name, Role role = Role::Survivor, Vector3 position = {}) {
        auto* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* character = object->AddComponent<CharacterBehaviour>();
        character->CharacterRole = role;
        character->SetMaxHp(100);
        character->SetActualHp(100);
        Battle::CharacterBehaviourTestAccess::GiveSkillHolder(*character);
        environment->Register(character);
        return character;
    }

    // A skill effect record with these fields (an id is added), reached through a skill record.
    std::shared_ptr<const MasterData::SkillEffectMasterData> EffectRecord(const std::string& id, json fields) {
        fields["$type"] = "SkillEffectMasterData";
        fields["id"] = id;
        const auto effect = Record("effect-" + id, fields);
        // The effect is wrapped in a skill with one level and one effect, then read back from
        // there, which is why index 0 is used twice.
        auto skill = SkillRecord("holder-" + id, {{"skillLevels", {{{"skillEffects", {effect}}}}}});
        return skill->SkillLevels().at(0).SkillEffects().at(0);
    }
    // The address of a skill effect record asset, for skill records that list it.
    std::string EffectAsset(const std::string& id, json fields) {
        fields["$type"] = "SkillEffectMasterData";
        fields["id"] = id;
        return Record("effect-" + id, fields);
    }
    std::shared_ptr<const MasterData::SkillMasterData> SkillRecord(const std::string& id, json fields) {
        fields["$type"] = "SkillMasterData";
        fields["id"] = id;
        // An id used again replaces its earlier entry, so the index never lists an id twice.
        skillIndex_[id] = Record("skill-" + id, fields);
        json keys = json::array();
        json values = json::array();
        // Keys and values are parallel lists, filled in the same pass so that position i in one
        // belongs to position i in the other. Skills written earlier in the test stay in the
        // index.
        for (const auto& [key, address] : skillIndex_) {
            keys.push_back(key);
            values.push_back(address);
        }
        Write("MasterData/Repository/SkillMasterDataRepositoryIndex.asset",
              json{{"$type", "SkillMasterDataRepositoryIndex"}, {"map", {{"keys", keys}, {"values", values}}}});
        // Created after the index has been written, and new for each call, so no repository from
        // an earlier call is asked for the new id.
        MasterData::SkillMasterDataRepository repository;
        return Await(repository.Get(id));
    }

    // A skill assembled from templates of the test, on an object below the character.
    std::shared_ptr<InGameSkill> Skill(CharacterBehaviour* owner, std::shared_ptr<const MasterData::SkillEffectMasterData> record,
                                       float movementMultiplier = 1.5f, bool finishAtAttach = false) {
        Battle::InGameSkillParts parts;
        auto* object = GameObject::Create("Passive - " + record->Id(), owner->transform());
        // The trigger is an ordinary object, while the life cycle, effect and range are handed
        // over as templates.
        parts.trigger = GameObject::Create("Trigger");
        parts.trigger->AddComponent<Battle::ActiveSkillTrigger>();
        parts.lifeCycle = GameObject::CreateTemplate("LifeCycle");
        parts.lifeCycle->AddComponent<SkillsProbeLifeCycle>()->finishAtAttach = finishAtAttach;
        parts.effect = GameObject::CreateTemplate("Effect");
        parts.effect->AddComponent<Battle::MovementSpeedSkillEffect>()->multiplier = movementMultiplier;
        parts.range = GameObject::CreateTemplate("Range");
        parts.range->AddComponent<SkillsProbeRange>();
        auto skill = std::make_shared<InGameSkill>();
        // The id first: the order in which arguments are evaluated is the compiler's.
        const auto id = record->Id();
        skill->Assemble(owner, id, std::move(record), std::move(parts), {}, object);
        return skill;
    }

    // Registers a template under an address and lists it in the content catalog with that guid.
    void Template(const std::string& address, const std::string& guid, Platform::Assets::TemplateRegistry::Builder builder) {
        Platform::Assets::TemplateRegistry::Register(address, std::move(builder));
        templates_.push_back(address);
        // The catalog entry ties the guid that records refer to to the address registered above;
        // the two must describe the same template.
        catalogAssets_.push_back({{"address", address}, {"guid", guid}, {"type", "GameObject"}});
        // The stream is a temporary, closed at the end of this statement, so the catalog is
        // complete on disk before Configure is called.
        std::ofstream(std::filesystem::path(assets.path()) / "AddressableCatalog.json")
            << json{{"catalogId", "SkillsTest"}, {"assets", catalogAssets_}}.dump(2);
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = assets.path();
        Platform::Assets::Addressables::Configure(settings);
    }

    // Counts 60 frames to a second. Adding 0.5 before the cast rounds to the nearest frame: 0.99
    // seconds is 59.4 frames, becomes 59.9 and runs 59.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Battle::GameEnvironment* environment = nullptr;
    // Holds the catalog file; as a member it lasts beyond TearDown, which points Addressables away
    // from it first.
    TempDir assets;

private:
    std::map<std::string, std::string> skillIndex_;
    // Addresses that TearDown has to unregister.
    std::vector<std::string> templates_;
    json catalogAssets_ = json::array();
};

}  // namespace Orvik::Testing
