/*
 * Builds the stage that gun tests share: characters with hit boxes, breakables, a gun, bullet
 * templates and weapon items. A test makes a template, hands its object to Gun, and calls Arm when
 * the gun needs bullets. Arm writes a weapon record to a temporary directory, loads it through the
 * master data loader and attaches the resulting item.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/battle/skill/GunWeapon.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/MasterDataLoader.h"
#include "src/masterdata/WeaponMasterData.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"
#include "tests/platform/physics/PhysicsStage.h"

namespace Orvik::Testing {

// A stage object that takes damage, as a breakable does.
class GunTestBreakable : public Platform::Core::Behaviour, public Battle::IDamageReceiver {
public:
    void TakeGhostDamage(std::int32_t) override {}
    // Damage adds up in taken and the running total is returned, while ActualHp stays at 10, so a
    // breakable never wears out during a test.
    std::int32_t TakeActualDamage(std::int32_t value) override { return taken += value; }
    void TakeTimeUpDamage(std::int32_t) override {}
    std::int32_t ActualHp() const override { return 10; }
    void Attacked(Battle::CharacterBehaviour*) override {}
    bool IsDamageReceivable(const Battle::CharacterBehaviour*) const override { return true; }
    Platform::Core::Transform* DamageReceiverTransform() const override { return transform(); }
    Platform::Core::GameObject* DamageReceiverObject() const override { return gameObject(); }
    int taken = 0;
};

// Characters with hit boxes on an empty stage, a gun and the records its item reads.
class GunFixture : public CharacterBehaviourFixture {
protected:
    using Vector3 = Platform::Math::Vector3;

    // A character standing at `at` with a 1 m hit box on the character hit layer.
    Battle::CharacterBehaviour* Stand(Battle::InGameCharacterRole role, const Vector3& at, const std::string& name) {
        auto* character = Make(role, name);
        character->transform()->SetPosition(at);
        // The hit box is a separate object, created at the character's own world point and then
        // parented, so that a hit on its collider can be traced up to the character.
        auto* box = StageBox(name + "HitBox", at, {1, 2, 1}, Platform::Core::LayerMask::CharacterHit);
        box->transform()->SetParent(character->transform());
        return character;
    }
    GunTestBreakable* Breakable(const Vector3& at) {
        auto* box = StageBox("Breakable", at, {1, 1, 1});
        return box->gameObject()->AddComponent<GunTestBreakable>();
    }
    // A gun at `at` aiming along +z (no animation controller: the negated right axis).
    Battle::GunWeapon* Gun(const Vector3& at, const Platform::Core::GameObject* bullet) {
        auto* object = StageObject("Gun", at);
        // Looking along +x turns the local right axis to -z, and its negation, which the gun aims
        // by, is +z.
        object->transform()->SetRotation(Platform::Math::Quaternion::LookRotation(Vector3::right()));
        auto* gun = object->AddComponent<Battle::GunWeapon>();
        gun->interval = 0.5f;
        gun->bulletTemplate = bullet;
        return gun;
    }
    template <class Bullet>
    Bullet* BulletTemplate(const std::string& name) {
        // The shared pointer is kept in templates, since the raw pointer returned here does not
        // keep the object alive.
        templates.push_back(Platform::Core::GameObject::CreateTemplate(name));
        return templates.back()->AddComponent<Bullet>();
    }
    std::shared_ptr<Battle::InGameWeaponItem> Arm(Battle::GunWeapon* gun, int bullets, int damage,
                                                  int damageToBreakable = 0) {
        // The counter gives each record its own id and file name, so arming twice in one test does
        // not reuse the first record.
        nlohmann::json record = {{"$type", "WeaponMasterData"}, {"id", "gun-" + std::to_string(++records)},
                                 {"damage", damage}, {"damageToBreakable", damageToBreakable}, {"isGun", true}};
        auto file = std::filesystem::path(recordsDir.path()) / ("Gun" + std::to_string(records) + ".asset");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the loader opens it.
        std::ofstream(file) << record.dump();
        MasterData::MasterDataAssetSource source(recordsDir.path());
        auto master = std::make_shared<MasterData::WeaponMasterData>();
        Await(MasterData::MasterDataLoader::Load(source, file.filename().string(), "WeaponMasterData", *master), 600);
        auto item = Battle::InGameItemFactory::CreateNewWeapon(master, bullets, bullets);
        gun->Attach(item);
        return item;
    }
    // Steps until the stream is quiet: every bullet has flown out.
    void Fly(int frames = 30) { RunFrames(frames); }

    std::vector<std::shared_ptr<Platform::Core::GameObject>> templates;
    TempDir recordsDir;
    int records = 0;
};

}  // namespace Orvik::Testing
