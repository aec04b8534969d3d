/*
 * Boots the game against an in-process backend and lets a test set or read the player's skill data
 * without going through the screens. The setters write JSON strings into the player's read-only
 * user data, and Points and StoredSlot parse the same keys back. SetUp has to register the skill
 * screens before Start boots and logs in, and the setters need the player id that a login gives.
 * Tap, Question and Answer then drive the running UI by its buttons and its confirmation dialog.
 */
#include "tests/characters/SkillScreenFixture.h"

#include <fstream>

#include "platform/core/GameObject.h"
#include "platform/ui/EventHandlers.h"
#include "services/backend/ServerApi.h"
#include "src/characters/skills/SkillEquipTemplates.h"
#include "src/characters/skillstairs/SkillStairsScenes.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Testing {

void SkillScreenFixture::SetUp() {
    HomeScreenFixture::SetUp();
    Characters::SkillEquipTemplates::Register();
    Characters::SkillStairsScenes::Register();
    for (const auto& address : Characters::SkillEquipTemplates::Addresses()) AddScreen(address);
    for (const auto& address : Characters::SkillStairsScenes::Addresses()) AddScreen(address);
    AddCatalogAsset(Characters::SkillStairsScenes::SceneAddress, "Scene");
    // The pictures the skills and characters name.
    std::ifstream shipped(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
    // A missing or broken catalogue makes the parse throw, so the test fails here and not later
    // over an absent picture.
    const auto catalog = nlohmann::json::parse(shipped);
    for (const auto& asset : catalog.at("assets")) {
        const auto address = asset.at("address").get<std::string>();
        // rfind with position 0 tests for a prefix. Under Characters the last five characters must
        // also be "/Icon", so a path ending in "/IconLarge" is left out.
        const bool icon = address.rfind("Assets/Orvik/Skills/Icons/", 0) == 0 ||
                          (address.rfind("Assets/Orvik/Characters/", 0) == 0 && address.size() > 5 &&
                           address.compare(address.size() - 5, 5, "/Icon") == 0);
        if (icon) AddCatalogAsset(address, asset.at("type").get<std::string>(), asset.at("file").get<std::string>());
    }
    MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
}

// The base goes down first, so its teardown can still find what SetUp registered.
void SkillScreenFixture::TearDown() {
    HomeScreenFixture::TearDown();
    Characters::SkillEquipTemplates::Unregister();
    Characters::SkillStairsScenes::Unregister();
    MasterData::MasterDataAssetSource::UseFilesUnder("");
}

// An ASSERT leaves only this function: after a failed boot there is no login, but the calling test
// goes on.
void SkillScreenFixture::Start() {
    ASSERT_TRUE(Boot());
    LogIn();
}

void SkillScreenFixture::Grant(const std::vector<std::string>& itemIds) {
    const auto id = PlayerId();
    backend->RunServer([&](Services::Backend::ServerApi& server) { server.GrantItems(id, "0.0.1", itemIds); });
}

// Builds a list such as [{"CharacterId": Aoi, "Steps": [{"SkillId": Caretaker, "Level": 1}]}] and
// stores it as one string. Characters left out of a later call are therefore not carried over, so
// pass them all at once.
void SkillScreenFixture::SetStairs(const std::vector<std::pair<std::string, Steps>>& stairs) {
    auto list = nlohmann::json::array();
    for (const auto& [character, steps] : stairs) {
        auto entries = nlohmann::json::array();
        for (const auto& [skill, level] : steps) entries.push_back({{"SkillId", skill}, {"Level", level}});
        list.push_back({{"CharacterId", character}, {"Steps", entries}});
    }
    const auto id = PlayerId();
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        server.UpdateUserReadOnlyData(id, {{"SkillStairsStatus", list.dump()}}, Services::Backend::UserDataPermission::Private);
    });
}

void SkillScreenFixture::SetSlot(const std::string& characterId, const std::vector<std::string>& skillIds) {
    // The outer braces are the list and the next pair its single object. Slots of other characters
    // are not kept.
    const nlohmann::json list = nlohmann::json::array({{{"CharacterId", characterId}, {"SkillIds", skillIds}}});
    const auto id = PlayerId();
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        server.UpdateUserReadOnlyData(id, {{"SkillSlotStatus", list.dump()}}, Services::Backend::UserDataPermission::Private);
    });
}

// Unlike the stairs and slots, this value is an object keyed by character id, which is how Points
// looks it up. It holds just the one character.
void SkillScreenFixture::SetPoints(const std::string& characterId, int points) {
    const nlohmann::json status = {
        {characterId, {{"CharacterId", characterId}, {"Level", 3}, {"Exp", 0}, {"SkillPoint", points}}}};
    const auto id = PlayerId();
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        server.UpdateUserReadOnlyData(id, {{"CharacterStatus", status.dump()}}, Services::Backend::UserDataPermission::Private);
    });
}

namespace {

// Gives a null JSON value when the player has no such key, so callers check the type before they
// look inside.
nlohmann::json ReadOnly(Services::Backend::BackendService& backend, const std::string& playerId, const std::string& key) {
    nlohmann::json value;
    backend.RunServer([&](Services::Backend::ServerApi& server) {
        const auto data = server.GetUserReadOnlyData(playerId, std::vector<std::string>{key});
        if (auto it = data.find(key); it != data.end()) value = nlohmann::json::parse(it->second.value);
    });
    return value;
}

}  // namespace

// A character without a status reads as 0, the same as one with no points left.
int SkillScreenFixture::Points(const std::string& characterId) {
    const auto status = ReadOnly(*backend, PlayerId(), "CharacterStatus");
    return status.is_object() && status.contains(characterId) ? status[characterId].value("SkillPoint", 0) : 0;
}

std::vector<std::string> SkillScreenFixture::StoredSlot(const std::string& characterId) {
    const auto slots = ReadOnly(*backend, PlayerId(), "SkillSlotStatus");
    if (!slots.is_array()) return {};
    for (const auto& slot : slots)
        if (slot.value("CharacterId", "") == characterId) return slot.at("SkillIds").get<std::vector<std::string>>();
    return {};
}

// Reads the requests as they were sent, so a call the server refused is listed too. A call without
// arguments gives null.
std::vector<nlohmann::ordered_json> SkillScreenFixture::Calls(const std::string& functionName) const {
    std::vector<nlohmann::ordered_json> calls;
    for (const auto& body : transport->Bodies("ExecuteFunction"))
        if (body.value("FunctionName", "") == functionName) calls.push_back(body.value("FunctionParameter", nlohmann::ordered_json()));
    return calls;
}

void SkillScreenFixture::Tap(Platform::UI::Button* button) {
    ASSERT_NE(button, nullptr);
    Platform::UI::PointerEventData tap;
    button->OnPointerClick(tap);
}

UI::ConfirmationDialog* SkillScreenFixture::Question() {
    // The newest: an answered one may still be fading out.
    UI::ConfirmationDialog* newest = nullptr;
    // No break: the last match wins, which relies on Live listing older dialogs first.
    for (auto* dialog : Live<UI::ConfirmationDialog>())
        if (!dialog->gameObject()->IsDestroyRequested() && dialog->gameObject()->activeInHierarchy()) newest = dialog;
    return newest;
}

void SkillScreenFixture::Answer(bool yes) {
    ASSERT_TRUE(RunUntil([] { return Question() != nullptr; }));
    Settle(30);  // a click before the dialog has faded in goes unheard
    // Looked up again after the wait, so the click goes to the dialog that is open now.
    auto* dialog = Question();
    UI::DialogParts::RaiseClick(yes ? dialog->confirmButton : dialog->cancelButton);
    Settle(30);
}

}  // namespace Orvik::Testing
