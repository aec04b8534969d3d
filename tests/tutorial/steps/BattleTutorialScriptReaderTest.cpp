/*
 * Checks how tutorial script text becomes step objects, and how a script that breaks a rule is
 * turned down. Each test runs with the step templates registered, because scripts name their
 * cameras and markers by template address. Script wraps a list of steps into a whole script; Read
 * then gives the steps, while Problem gives the text of the failure. The table of faulty scripts
 * goes through Problem, and the tests on fields, records and sub-scripts cast the steps to their
 * concrete types to look inside. The last two tests go through Reader::Load, which takes a file
 * path in place of text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"
#include "src/tutorial/battle/TutorialScenario.h"
#include "src/tutorial/battle/steps/BattleTutorialScriptReader.h"
#include "src/tutorial/battle/steps/BattleTutorialStepTemplates.h"
#include "src/tutorial/battle/steps/CallTutorialStep.h"
#include "src/tutorial/battle/steps/CreateCameraTutorialStep.h"
#include "src/tutorial/battle/steps/FinishTutorialStep.h"
#include "src/tutorial/battle/steps/MaskButtonsTutorialStep.h"
#include "src/tutorial/battle/steps/MessageTutorialStep.h"
#include "src/tutorial/battle/steps/SpawnCharacterTutorialStep.h"
#include "src/tutorial/battle/steps/UnlockTowerByPlayerTutorialStep.h"
#include "src/tutorial/battle/steps/UnlockTowerTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForAimPadControlledTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForGetItemTutorialStep.h"
#include "src/masterdata/AbstractInGameItemMasterData.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Tutorial {
namespace {

using Reader = BattleTutorialScriptReader;

// The id of the skin that the scripts here also name by address,
// "MasterData/Skin/Ren_Default.asset". FieldsAreReadAndDefaultsKept spells the same id out inside
// its raw string and compares against this constant, so the two must change together.
constexpr const char* kRenSkin = "1cb9dd76-41f1-4b22-87fa-9f26c128d420";

// Pairs the registration of the step templates with the engine's life for each test, and gives the
// tests one way in for scripts that should read and one for scripts that should not.
class BattleTutorialScriptReaderTest : public Testing::EngineFixture {
protected:
    // The engine comes up before the templates are registered, and TearDown undoes the two in the
    // opposite order, so the templates are registered only while the engine is there.
    void SetUp() override {
        EngineFixture::SetUp();
        BattleTutorialStepTemplates::Register();
    }
    void TearDown() override {
        BattleTutorialStepTemplates::Unregister();
        EngineFixture::TearDown();
    }

    // A script on the tutorial stage with these steps.
    static std::string Script(const std::string& steps) {
        // The argument is pasted in as it stands, without brackets of its own: two steps are
        // passed as "{...}, {...}" and become steps[0] and steps[1]. Because nothing is checked
        // here, a test can also paste in a faulty step.
        return R"({"$type": "BattleTutorialScript", "stage": ["Tutorial.json"], "steps": [)" + steps + "]}";
    }
    // The second argument is just a label for the text, with which messages begin; no file of that
    // name is needed. The empty options give no parent for sub-scenarios.
    Reader::Steps Read(const std::string& text) { return Await(Reader::Read(text, "test.json", {})); }
    // The message of the read's failure, or "" when it reads.
    std::string Problem(const std::string& text) {
        // Failure hands back the exception as a pointer, null when the read succeeded, so it has
        // to be rethrown below to get at its type and message.
        auto failure = Failure(Reader::Read(text, "test.json", {}));
        // A faulty script that is wrongly accepted gives an empty text. That holds none of the
        // expected parts, so its row in the table fails instead of passing unnoticed.
        if (!failure) return "";
        try {
            std::rethrow_exception(failure);
        } catch (const BattleTutorialScriptException& e) {
            return e.what();
        } catch (const std::exception& e) {
            // Any other exception gets a prefix of its own. Its text then no longer begins with
            // "test.json: ", so the table test fails on the type of error even when the wording
            // happens to match.
            return std::string("not a script error: ") + e.what();
        }
    }
};

// Each row is a script with one fault; the reader refuses it, naming the member and the fault.
TEST_F(BattleTutorialScriptReaderTest, AFaultyScriptIsRefusedNamingWhere) {
    // A sound marker step with the id "M". Placed before a wait for "N", it shows that the wait is
    // matched by id and not satisfied by just any marker.
    const std::string marker = R"({"type": "CreateMarkerTutorialStep", "Id": "M", "At": "Anchors/MarkerTower1", "MarkerTemplate": "Assets/Orvik/Tutorial/Marker"})";
    // A sound spawn of "Ally". The row with the zero unlock speed needs it first, so that its
    // CharacterId names a spawned character and the speed is the one thing left to refuse.
    const std::string ally = R"({"type": "SpawnCharacterTutorialStep", "Id": "Ally", "SkinMasterData": "MasterData/Skin/Ren_Default.asset", "BrainAssetReference": "Assets/Orvik/Characters/Ren/Brain", "At": "Anchors/BotSurvivorSpawn"})";
    // The text is a std::string because several rows are built at run time. The expected part
    // leaves out wording that the row does not care about.
    struct Case {
        const char* what;
        std::string text;
        std::string expected;  // a part of the message
    };
    // Positions in the expected parts count from zero, so a third step at fault is steps[2], and a
    // fault in a sub-script gives the whole way down, as in steps[0].scenario.steps[0].type.
    // Several rows sit just past a limit: 181 degrees against a half turn of 180, 17 terminals
    // against 16, 513 steps against 512. Others go well past it, such as 4000 seconds against the
    // 3600 of an hour. A changed limit in the reader needs its row changed too.
    const std::vector<Case> cases = {
        {"not JSON", "{", "test.json: not JSON"},
        {"another kind", R"({"$type": "StageAsset", "steps": []})", "$type"},
        {"an unknown top field", R"({"$type": "BattleTutorialScript", "steps": [], "extra": 1})", "extra: unknown field"},
        {"no steps", R"({"$type": "BattleTutorialScript"})", "steps: missing"},
        {"an unknown type", Script(R"({"type": "TeleportTutorialStep"})"), "steps[0].type: \"TeleportTutorialStep\" is no step type"},
        {"no type", Script(R"({"Id": "x"})"), "steps[0].type: missing"},
        {"an unknown field", Script(R"({"type": "FinishTutorialStep", "seconds": 1})"), "steps[0].seconds: unknown field"},
        {"a field of another step", Script(R"({"type": "WaitForSecondsTutorialStep", "rotationAngle": 3})"), "rotationAngle: unknown field"},
        {"text for a number", Script(R"({"type": "WaitForSecondsTutorialStep", "seconds": "2"})"), "seconds: not a number"},
        {"a negative wait", Script(R"({"type": "WaitForSecondsTutorialStep", "seconds": -1})"), "seconds: out of range"},
        {"a wait past an hour", Script(R"({"type": "WaitForSecondsTutorialStep", "seconds": 4000})"), "seconds: out of range"},
        {"an angle past a half turn", Script(R"({"type": "WaitForAimPadControlledTutorialStep", "rotationAngle": 181})"), "rotationAngle: out of range"},
        {"a zero unlock speed", Script(ally + R"(, {"type": "UnlockTowerTutorialStep", "CharacterId": "Ally", "LockDeviceTerminal": "Towers/Tower1/Terminal", "UnlockSpeed": 0})"), "UnlockSpeed: out of range"},
        {"a number for a flag", Script(R"({"type": "CreateCameraTutorialStep", "Id": "C", "CameraTemplate": "Assets/Orvik/Tutorial/Camera", "At": "Anchors/CameraStart", "LookAt": "Shed", "FadeOut3DScene": 1})"), "FadeOut3DScene"},
        {"an unknown action", Script(R"({"type": "MaskButtonsTutorialStep", "mask": ["Movement", "Fly"]})"), "mask[1]: \"Fly\" is no action"},
        {"a set for one button", Script(R"({"type": "HighlightUITutorialStep", "TargetUI": "Hud/Jump", "Until": ["Jump"]})"), "Until: not an action name"},
        {"a stage object the stage lacks", Script(R"({"type": "SpawnTreasureTutorialStep", "At": "Anchors/Nowhere"})"), "At: \"Anchors/Nowhere\" is no object of the script's stage"},
        {"a terminal that is a tower", Script(R"({"type": "UnlockTowerByPlayerTutorialStep", "LockDeviceTerminal": ["Towers/Tower1"]})"), "LockDeviceTerminal[0]: \"Towers/Tower1\" is no LockDeviceTerminal"},
        {"too many terminals", Script(R"({"type": "UnlockTowerByPlayerTutorialStep", "LockDeviceTerminal": [)" + [] {
             // Builds 17 entries, one more than the 16 allowed. Each is a terminal that the stage
             // has, so no entry is at fault by itself and the count is what must be refused.
             std::string list;
             // The comma goes before each entry except the first, which keeps the list valid JSON.
             // The std::string around the choice is needed because two plain character pointers
             // cannot be joined with +.
             for (int i = 0; i < 17; ++i) list += std::string(i ? ", " : "") + "\"Towers/Tower1/Terminal\"";
             return list;
         }() + "]}"), "more than 16 terminals"},
        {"an unknown stage file", R"({"$type": "BattleTutorialScript", "stage": ["Nowhere.json"], "steps": []})", "stage[0]"},
        {"a stage file out of its folder", R"({"$type": "BattleTutorialScript", "stage": ["../Resources/AppSetting.json"], "steps": []})", "stage[0]: not a .json file under the stage folder"},
        {"an unregistered template", Script(R"({"type": "CreateMarkerTutorialStep", "Id": "M", "At": "Anchors/MarkerTower1", "MarkerTemplate": "Assets/Orvik/Tutorial/Nothing"})"), "MarkerTemplate: the template \"Assets/Orvik/Tutorial/Nothing\""},
        {"a camera for a marker", Script(R"({"type": "CreateMarkerTutorialStep", "Id": "M", "At": "Anchors/MarkerTower1", "MarkerTemplate": "Assets/Orvik/Tutorial/Camera"})"), "is no tutorial marker"},
        {"a brain not in the catalog", Script(R"({"type": "SpawnCharacterTutorialStep", "Id": "A", "SkinMasterData": "MasterData/Skin/Ren_Default.asset", "BrainAssetReference": "Assets/Orvik/Characters/Nobody/Brain", "At": "Anchors/BotSurvivorSpawn"})"), "BrainAssetReference: \"Assets/Orvik/Characters/Nobody/Brain\" is not in the catalog"},
        {"an unknown skin id", Script(R"({"type": "SpawnCharacterTutorialStep", "Id": "A", "SkinMasterData": "00000000-0000-0000-0000-000000000001", "BrainAssetReference": "Assets/Orvik/Characters/Ren/Brain", "At": "Anchors/BotSurvivorSpawn"})"), "SkinMasterData: no record"},
        {"an unknown item address", Script(R"({"type": "WaitForGetItemTutorialStep", "targetItem": "MasterData/Item/Nothing.asset"})"), "targetItem: \"MasterData/Item/Nothing.asset\" is not in its index"},
        {"a text reference without its entry", Script(R"({"type": "SetTaskTutorialStep", "message": {"table": "Tutorial"}})"), "message.entry: missing"},
        {"a text the table lacks", Script(R"({"type": "SetTaskTutorialStep", "message": {"table": "Tutorial", "entry": "Nothing"}})"), "message: no text \"Tutorial/Nothing\""},
        {"an achieve before any task", Script(R"({"type": "AchieveTaskTutorialStep"})"), "achieves a task no earlier step set"},
        {"a task achieved twice", Script(R"({"type": "SetTaskTutorialStep"}, {"type": "AchieveTaskTutorialStep"}, {"type": "AchieveTaskTutorialStep"})"), "steps[2]: achieves a task"},
        {"a wait for a marker never made", Script(R"({"type": "WaitForMarkerTouchedTutorialStep", "MarkerId": "M"})"), "MarkerId: \"M\" names no marker"},
        {"a wait for another marker", Script(marker + R"(, {"type": "WaitForMarkerTouchedTutorialStep", "MarkerId": "N"})"), "\"N\" names no marker"},
        {"a camera removed twice", Script(R"({"type": "CreateCameraTutorialStep", "Id": "C", "CameraTemplate": "Assets/Orvik/Tutorial/Camera", "At": "Anchors/CameraStart", "LookAt": "Shed"}, {"type": "DestroyCameraTutorialStep", "Id": "C"}, {"type": "DestroyCameraTutorialStep", "Id": "C"})"), "steps[2].Id: \"C\" names no camera"},
        {"an unlock by a character never spawned", Script(R"({"type": "UnlockTowerTutorialStep", "CharacterId": "Ally", "LockDeviceTerminal": "Towers/Tower1/Terminal"})"), "CharacterId: \"Ally\" names no character"},
        {"a mob killed that was never spawned", Script(R"({"type": "KillMobTutorialStep", "Id": "Beast"})"), "Id: \"Beast\" names no mob"},
        {"an empty id", Script(R"({"type": "KillMobTutorialStep", "Id": ""})"), "Id: empty"},
        {"a text too long", Script(R"({"type": "DebugTutorialStep", "debugMessage": ")" + std::string(600, 'a') + "\"}"), "debugMessage: longer than 512 bytes"},
        {"a sub-script with an unknown field", Script(R"({"type": "CallTutorialStep", "scenario": {"steps": [], "loop": true}})"), "scenario.loop: unknown field"},
        {"a fault inside a sub-script", Script(R"({"type": "CallTutorialStep", "scenario": {"steps": [{"type": "Nothing"}]}})"), "steps[0].scenario.steps[0].type"},
        {"sub-scripts five deep", Script([] {
             // The nest is built from the inside out, beginning with the innermost step, which is
             // a sound one.
             std::string call = R"({"type": "FinishTutorialStep"})";
             // Each turn wraps the text so far in one more call step. After five turns the finish
             // step lies inside five sub-scripts, one deeper than the 4 that are allowed.
             for (int i = 0; i < 5; ++i) call = R"({"type": "CallTutorialStep", "scenario": {"steps": [)" + call + "]}}";
             return call;
         }()), "sub-scripts nest deeper than 4"},
        {"nesting past the bound", std::string(30, '[') + std::string(30, ']'), "nests deeper than 24"},
        {"more steps than the bound", Script([] {
             std::string steps;
             // The shortest step is repeated 513 times. At 32 bytes each with its separator that
             // is about 16 KB, far below the size bound of 262144 bytes, so the number of steps is
             // the limit that is met first. The last row does the opposite: a single step whose
             // title of 300 * 1024 = 307200 bytes passes the size bound.
             for (int i = 0; i < 513; ++i) steps += std::string(i ? ", " : "") + R"({"type": "FinishTutorialStep"})";
             return steps;
         }()), "more than 512 steps"},
        {"a file too large", Script(R"({"type": "DebugTutorialStep", "Title": ")" + std::string(300 * 1024, 'a') + "\"}"), "larger than 262144 bytes"},
    };
    // The checks in the loop are EXPECT and not ASSERT, so one failing row does not hide the rows
    // after it; the row's name and the full message are printed with each failure.
    for (const auto& c : cases) {
        const auto problem = Problem(c.text);
        EXPECT_NE(problem.find(c.expected), std::string::npos) << c.what << ": " << problem;
        // With the start position 0, rfind can match at the very beginning only, which makes this
        // a test for the prefix. It is also what catches an empty text or an exception of another
        // type from Problem.
        EXPECT_EQ(problem.rfind("test.json: ", 0), 0u) << c.what << ": " << problem;
    }
}

// A field left out keeps the type's default; set fields are read with their kinds.
TEST_F(BattleTutorialScriptReaderTest, FieldsAreReadAndDefaultsKept) {
    // Eight steps that between them set some fields and leave others out. The order matters to the
    // reader as well: "Ally" is spawned before the step that unlocks a tower with it. The checks
    // below follow the same order by index.
    auto steps = Read(Script(R"(
        {"type": "WaitForAimPadControlledTutorialStep", "Title": "look"},
        {"type": "CreateCameraTutorialStep", "Id": "C", "CameraTemplate": "Assets/Orvik/Tutorial/Camera", "At": "Anchors/CameraStart", "LookAt": "Shed"},
        {"type": "SpawnCharacterTutorialStep", "Id": "Ally", "SkinMasterData": "1cb9dd76-41f1-4b22-87fa-9f26c128d420", "BrainAssetReference": "Assets/Orvik/Characters/Ren/Brain", "At": "Anchors/BotSurvivorSpawn", "RegisterToSituation": true},
        {"type": "UnlockTowerTutorialStep", "CharacterId": "Ally", "LockDeviceTerminal": "Towers/Tower1/Terminal"},
        {"type": "UnlockTowerByPlayerTutorialStep", "LockDeviceTerminal": ["Towers/Tower1/Terminal", "Towers/Tower2/Terminal"], "UnlockSpeed": 25},
        {"type": "MaskButtonsTutorialStep", "mask": ["Movement", "Contextual"]},
        {"type": "MessageTutorialStep", "message": {"table": "Tutorial", "entry": "Survivor_Welcome"}, "duration": 2.5},
        {"type": "WaitForGetItemTutorialStep", "targetItem": "MasterData/Item/TalismanGun.asset"}
    )"));
    // Stops the test here if a step is lacking, since the lines below index up to steps[7].
    ASSERT_EQ(steps.size(), 8u);
    // A step of another type gives null here, and the ASSERT after it ends the test before the
    // pointer is used. The same pair guards each step below.
    auto* aim = dynamic_cast<WaitForAimPadControlledTutorialStep*>(steps[0].get());
    ASSERT_NE(aim, nullptr);
    // The script gives this step a title and no angle, so 90 is the type's own default.
    EXPECT_EQ(aim->rotationAngle, 90.0f);
    EXPECT_EQ(aim->Title, "look");
    auto* camera = dynamic_cast<CreateCameraTutorialStep*>(steps[1].get());
    ASSERT_NE(camera, nullptr);
    // Neither fade field is in the script: no fade and half a second are the defaults.
    EXPECT_FALSE(camera->FadeOut3DScene);
    EXPECT_EQ(camera->FadeOutTime, 0.5f);
    EXPECT_EQ(camera->At.Path(), "Anchors/CameraStart");
    EXPECT_NE(camera->CameraTemplate, nullptr);
    auto* spawn = dynamic_cast<SpawnCharacterTutorialStep*>(steps[2].get());
    ASSERT_NE(spawn, nullptr);
    ASSERT_NE(spawn->SkinMasterData, nullptr);
    // The script names this skin by its id; the item at the end is named by its address, so both
    // ways of naming a record are read here.
    EXPECT_EQ(spawn->SkinMasterData->Id(), kRenSkin);
    EXPECT_TRUE(spawn->RegisterToSituation);
    EXPECT_EQ(spawn->BrainAssetReference.GetRuntimeKey().Text(), "Assets/Orvik/Characters/Ren/Brain");
    auto* unlock = dynamic_cast<UnlockTowerTutorialStep*>(steps[3].get());
    ASSERT_NE(unlock, nullptr);
    // The speed left out stays at 100, while the next step sets 25 and must get exactly that.
    EXPECT_EQ(unlock->UnlockSpeed, 100.0f);
    auto* byPlayer = dynamic_cast<UnlockTowerByPlayerTutorialStep*>(steps[4].get());
    ASSERT_NE(byPlayer, nullptr);
    ASSERT_EQ(byPlayer->LockDeviceTerminal.size(), 2u);
    // The second entry is the one compared, which shows that the list keeps the order of the
    // script.
    EXPECT_EQ(byPlayer->LockDeviceTerminal[1].Path(), "Towers/Tower2/Terminal");
    EXPECT_EQ(byPlayer->UnlockSpeed, 25.0f);
    auto* mask = dynamic_cast<MaskButtonsTutorialStep*>(steps[5].get());
    ASSERT_NE(mask, nullptr);
    // The names in the list are joined into one set of flags, so two names give the two flags
    // together and no others.
    EXPECT_EQ(mask->mask, Battle::ButtonActionType::Movement | Battle::ButtonActionType::Contextual);
    auto* message = dynamic_cast<MessageTutorialStep*>(steps[6].get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->message.TableEntryReference(), "Survivor_Welcome");
    // An image left out is no fault: the reference simply stays without a valid key.
    EXPECT_FALSE(message->characterImage.RuntimeKeyIsValid());
    EXPECT_EQ(message->duration, 2.5f);
    auto* item = dynamic_cast<WaitForGetItemTutorialStep*>(steps[7].get());
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->targetItem, nullptr);
    // The script holds the item's address and not this id, so the id can only come from the record
    // that the address led to.
    EXPECT_EQ(item->targetItem->Id(), "7d60795d-4b08-477c-92f4-a7977c5663ab");
}

// A record named by its address is the record of that id.
TEST_F(BattleTutorialScriptReaderTest, ARecordByAddressIsTheRecordOfItsId) {
    // The text stops inside the opening quote of SkinMasterData, which is why that field stands
    // last. Each read below adds its own value, the closing quote and the brace, so the two
    // scripts differ in nothing but how the skin is named.
    const std::string spawn = R"({"type": "SpawnCharacterTutorialStep", "Id": "A", "BrainAssetReference": "Assets/Orvik/Characters/Ren/Brain", "At": "Anchors/BotSurvivorSpawn", "SkinMasterData": ")";
    auto byId = Read(Script(spawn + kRenSkin + "\"}"));
    auto byAddress = Read(Script(spawn + "MasterData/Skin/Ren_Default.asset\"}"));
    ASSERT_EQ(byId.size(), 1u);
    ASSERT_EQ(byAddress.size(), 1u);
    // Casting to a reference throws on a wrong type, so no null check on the step is needed here.
    EXPECT_EQ(dynamic_cast<SpawnCharacterTutorialStep&>(*byId[0]).SkinMasterData->Id(),
              dynamic_cast<SpawnCharacterTutorialStep&>(*byAddress[0]).SkinMasterData->Id());
}

// A sub-script becomes a scenario of its own under the given parent, played by the call step; a
// script that fails later leaves no such object behind.
TEST_F(BattleTutorialScriptReaderTest, ASubScriptIsAScenarioUnderTheParent) {
    // The parent is passed in through the reader's options; the helpers of the fixture leave it
    // out, so this test calls Reader::Read itself.
    auto* parent = Platform::Core::GameObject::Create("Scripts");
    auto steps = Await(Reader::Read(Script(R"({"type": "CallTutorialStep", "scenario": {"steps": [{"type": "FinishTutorialStep"}]}})"),
                                    "test.json", {.scenarioParent = parent->transform()}));
    ASSERT_EQ(steps.size(), 1u);
    auto* call = dynamic_cast<CallTutorialStep*>(steps[0].get());
    ASSERT_NE(call, nullptr);
    ASSERT_NE(call->scenario.get(), nullptr);
    // The scenario's own object must hang directly below the given parent, not somewhere in the
    // scene where its owner could not find it.
    EXPECT_EQ(call->scenario->transform()->parent(), parent->transform());
    ASSERT_EQ(call->scenario->Steps.size(), 1u);
    EXPECT_NE(dynamic_cast<FinishTutorialStep*>(call->scenario->Steps[0].get()), nullptr);

    auto* other = Platform::Core::GameObject::Create("Other");
    // The sound call step comes first and the faulty item second, so the reader meets the
    // sub-script before it fails. With the two swapped, the failure could come before there was
    // anything to clear away.
    auto failed = Failure(Reader::Read(Script(R"({"type": "CallTutorialStep", "scenario": {"steps": []}}, {"type": "WaitForGetItemTutorialStep", "targetItem": "nothing"})"),
                                       "test.json", {.scenarioParent = other->transform()}));
    EXPECT_NE(failed, nullptr);
    // The children are counted a frame later, so that an object whose removal waits for the end of
    // the frame is gone by then.
    RunFrames(1);
    EXPECT_EQ(other->transform()->childCount(), 0);
}

// Both shipped scripts pass every check against the shipped content.
TEST_F(BattleTutorialScriptReaderTest, TheShippedScriptsRead) {
    for (const char* file : {"Tutorials/Battle/Survivor.json", "Tutorials/Battle/Killer.json"}) {
        // Declared outside the try block because the checks after it still need the steps.
        Reader::Steps steps;
        try {
            steps = Await(Reader::Load(file));
        } catch (const std::exception& e) {
            // Reports the failure with the reader's message and goes on to the next file, so a
            // fault in one script does not keep the other from being read.
            ADD_FAILURE() << file << ": " << e.what();
            continue;
        }
        // Must hold before back() is called below, which is undefined on an empty vector.
        ASSERT_FALSE(steps.empty()) << file;
        EXPECT_NE(dynamic_cast<FinishTutorialStep*>(steps.back().get()), nullptr) << file << " ends with its finish";
    }
}

// A file outside the assets root, or missing, is refused before it is read.
TEST_F(BattleTutorialScriptReaderTest, AFileOutsideTheAssetsOrMissingIsRefused) {
    // Two paths lead out of the assets root, one by going up and one by being absolute. The third
    // has the right form but names no script, and the fourth has an ending other than .json.
    for (const char* file : {"../etc/passwd.json", "/etc/passwd.json", "Tutorials/Battle/Nobody.json", "Tutorials/Battle/Survivor.txt"}) {
        auto failure = Failure(Reader::Load(file));
        // Rethrowing a null exception pointer is undefined, so a file that was wrongly accepted
        // has to end the test here.
        ASSERT_NE(failure, nullptr) << file;
        // The type matters as well as the failure: a missing file must come back as a script
        // error, not as some other exception from reading files.
        EXPECT_THROW(std::rethrow_exception(failure), BattleTutorialScriptException) << file;
    }
}

}  // namespace
}  // namespace Orvik::Tutorial
