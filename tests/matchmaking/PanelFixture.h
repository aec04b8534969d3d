/*
 * Prepares a test to drive the selection panel with known items and no real application behind it.
 * SetUp builds item records in memory, publishes them as the repository's index and installs an
 * application object; after that, Item reads a record back through the real repository, and
 * SpawnPanel brings up the panel. Both therefore depend on SetUp having run. The application
 * object is shared through a global instance pointer while the fixture owns it, so teardown has to
 * clear that pointer before the object goes.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/matchmaking/BattleMatchMakingBasePanel.h"
#include "src/matchmaking/BattleMatchMakingPanelTemplates.h"
#include "src/matchmaking/RoomPlayer.h"
#include "src/models/PortableItemModel.h"
#include "src/ui/ActiveLoadingBarriers.h"
#include "src/ui/IUIApp.h"
#include "tests/ui/WidgetFixture.h"

namespace Orvik::Testing {

// The shipped selection panel under a screen canvas, with portable items of both roles in the
// master data and an application object that records what is stacked as a modal view.
class PanelFixture : public WidgetFixture {
protected:
    static constexpr const char* KillerSupportA = "d0000000-0000-4000-8000-000000000001";
    static constexpr const char* KillerSupportB = "d0000000-0000-4000-8000-000000000002";
    static constexpr const char* KillerWeapon = "d0000000-0000-4000-8000-000000000003";
    static constexpr const char* SurvivorWeaponA = "d0000000-0000-4000-8000-000000000011";
    static constexpr const char* SurvivorWeaponB = "d0000000-0000-4000-8000-000000000012";
    static constexpr const char* SurvivorSupportA = "d0000000-0000-4000-8000-000000000013";
    static constexpr const char* SurvivorSupportB = "d0000000-0000-4000-8000-000000000014";

    void SetUp() override {
        WidgetFixture::SetUp();
        std::vector<std::pair<std::string, std::string>> entries;
        // The weapon flag picks the record's "$type", and only support items get a displayName.
        // The id therefore appears in the record, in the index key and in the "Portable" record
        // name, and all three must agree for a lookup by id to work.
        auto add = [&](const char* id, bool weapon, int role) {
            json record = {{"$type", weapon ? "PortableWeaponMasterData" : "PortableSupportItemMasterData"},
                           {"id", id},
                           {"playerRole", role},
                           {"itemIconAsset", "Sprites/Item"}};
            if (!weapon) record["displayName"] = std::string("item ") + id;
            entries.emplace_back(id, Record(std::string("Portable") + id, record));
        };
        add(KillerSupportA, false, 0);
        add(KillerSupportB, false, 0);
        add(KillerWeapon, true, 0);
        add(SurvivorWeaponA, true, 1);
        add(SurvivorWeaponB, true, 1);
        add(SurvivorSupportA, false, 1);
        add(SurvivorSupportB, false, 1);
        // The index is made from the finished list, so an item added after this call would not be
        // found.
        Index("PortableItemMasterDataRepositoryIndex", entries);
        app = std::make_unique<TestUIApp>(nullptr);
        UI::IUIApp::SetInstance(app.get());
    }
    void TearDown() override {
        // The global pointer is cleared first so that nothing reaches the object through it during
        // teardown. The object itself is released last, after the base fixture has finished with
        // the widgets.
        UI::IUIApp::SetInstance(nullptr);
        WidgetFixture::TearDown();
        app.reset();
    }

    std::shared_ptr<const PortableItemModel> Item(const char* id, int uses = 2) {
        MasterData::PortableItemMasterDataRepository repository;
        // Waits for the lookup here, so the local repository outlives its own request and the
        // model gets a finished record.
        auto record = Await(repository.Get(id));
        return std::make_shared<const PortableItemModel>(PortableItemId(id), std::move(record), uses);
    }

    // The panel, awake, with its slots as the layout has them.
    BattleMatchMakingBasePanel* SpawnPanel() {
        auto* root = Spawn(BattleMatchMakingPanelTemplates::BasePanelTemplate());
        auto* panel = root->GetComponentInChildren<BattleMatchMakingBasePanel>(true);
        RunFrames(1);
        EXPECT_TRUE(RunUntilDone(panel->Show()));
        return panel;
    }

    // A tap on the control, as the player makes it: it counts only while the control takes input.
    void Tap(Platform::Core::Component* control) {
        TapOn(control);
        RunFrames(1);
    }

    // The id is derived from the name, "A" giving "id-A", so two players made with the same name
    // also share an id.
    static std::shared_ptr<RoomPlayer> Player(const std::string& name, bool isMe = false, bool isTeamMember = false) {
        auto player = std::make_shared<RoomPlayer>();
        player->PlayerId = "id-" + name;
        player->Name = name;
        player->IsMe = isMe;
        player->IsTeamMember = isTeamMember;
        return player;
    }

    std::unique_ptr<TestUIApp> app;
};

}  // namespace Orvik::Testing
