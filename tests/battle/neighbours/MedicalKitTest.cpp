/*
 * Drives the medical kit model through its two entry points. Input takes the raw button state and
 * turns a press into a trigger request, while Trigger performs the use and is answered by the
 * bearer's OnUseMedicalKit stream. Whether a use happens depends on the bearer's HP, the item id
 * it currently holds, and the uses left on that item in its inventory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/MedicalKit.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/masterdata/WeaponMasterData.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;

class MedicalKitTest : public Orvik::Testing::EngineFixture {};

TEST_F(MedicalKitTest, TheKitIsUsedOnlyOnAnInjuredBearerHoldingAKitWithUsesLeft) {
    struct Case {
        const char* what;
        int uses;
        int hp;
        bool holdsKit;
        bool used;
    };
    // The first row meets all the conditions; each later row breaks one of them, so a failure
    // points at a single rule.
    for (const auto& c : {Case{"injured, one use", 1, 50, true, true}, Case{"no use left", 0, 50, true, false},
                          Case{"not injured", 1, 100, true, false}, Case{"a weapon in hand", 1, 50, false, false}}) {
        auto* bearer = Platform::Core::GameObject::Create("Bearer")->AddComponent<CharacterBehaviour>();
        InGameInventory inventory;
        auto kit = InGameItemFactory::CreateNewMedicalKit(std::make_shared<Orvik::MasterData::MedicalKitMasterData>(), c.uses, c.uses);
        auto weapon = InGameItemFactory::CreateNewWeapon(std::make_shared<Orvik::MasterData::WeaponMasterData>(), 1, 1);
        inventory.Add(kit);
        // Both items are in the inventory in each row, so the last row fails on what is held and
        // not on what is owned.
        inventory.Add(weapon);
        // The bearer receives the address of a local inventory. That is why it is destroyed and a
        // frame is run at the end of the loop body, before the inventory goes out of scope.
        bearer->SetInventory(&inventory);
        bearer->SetMaxHp(100);
        bearer->SetActualHp(c.hp);
        bearer->SetCurrentItemId(c.holdsKit ? kit->Id() : weapon->Id());
        auto* model = Platform::Core::GameObject::Create("Kit")->AddComponent<MedicalKit>();
        model->SetOwner(bearer);

        int used = 0;
        auto subscription = bearer->OnUseMedicalKit().Subscribe([&](auto) { ++used; });
        model->Trigger({0, 0, 1});
        EXPECT_EQ(used, c.used ? 1 : 0) << c.what;
        subscription->Dispose();
        Platform::Core::Object::Destroy(bearer->gameObject());
        Platform::Core::Object::Destroy(model->gameObject());
        RunFrames(1);
    }
}

TEST_F(MedicalKitTest, APressAsksForATriggerOncePerPress) {
    auto* model = Platform::Core::GameObject::Create("Kit")->AddComponent<MedicalKit>();
    std::vector<bool> requests;
    auto subscription = model->OnTriggerRequest().Subscribe([&](bool b) { requests.push_back(b); });
    // The second true comes without a release between and asks for nothing. The false re-arms the
    // input, so the next true is a new press: four inputs, two requests.
    model->Input(true);
    model->Input(true);
    model->Input(false);
    model->Input(true);
    EXPECT_EQ(requests, (std::vector<bool>{true, true})) << "letting go asks for nothing";
    EXPECT_EQ(model->survivorMotionType, SurvivorMotionType::MedicalKit);
    subscription->Dispose();
}

}  // namespace
