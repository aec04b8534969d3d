/*
 * Turns a JSON battle script into the list of step objects a scenario plays, refusing it at the
 * first thing that does not fit. Load reads the file and hands its text to Read, which parses the
 * document, loads the stages it names and builds the steps in script order. One ReadState travels
 * through that walk, so ids, the step count and the stages are shared with nested sub-scripts.
 * Master data records are queued during the walk, fetched afterwards and written into the steps. A
 * failure in either pass destroys the sub-script objects made so far.
 */
#include "src/tutorial/battle/steps/BattleTutorialScriptReader.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "platform/assets/Addressables.h"
#include "platform/assets/ContentCatalog.h"
#include "platform/assets/RuntimeKey.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/resources/Resources.h"
#include "src/battle/hud/ButtonActionType.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/masterdata/AbstractInGameItemMasterData.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/StageAsset.h"
#include "src/network/StageIndexReader.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialMarker.h"
#include "src/tutorial/battle/TutorialScenario.h"
#include "src/tutorial/battle/steps/AchieveTaskTutorialStep.h"
#include "src/tutorial/battle/steps/CallTutorialStep.h"
#include "src/tutorial/battle/steps/CreateCameraTutorialStep.h"
#include "src/tutorial/battle/steps/CreateMarkerTutorialStep.h"
#include "src/tutorial/battle/steps/DebugTutorialStep.h"
#include "src/tutorial/battle/steps/DestroyCameraTutorialStep.h"
#include "src/tutorial/battle/steps/FinishTutorialStep.h"
#include "src/tutorial/battle/steps/HighlightUITutorialStep.h"
#include "src/tutorial/battle/steps/IgnoreTrackableDistanceTutorialStep.h"
#include "src/tutorial/battle/steps/KillMobTutorialStep.h"
#include "src/tutorial/battle/steps/MaskButtonsTutorialStep.h"
#include "src/tutorial/battle/steps/MessageTutorialStep.h"
#include "src/tutorial/battle/steps/SetTaskTutorialStep.h"
#include "src/tutorial/battle/steps/SpawnCharacterTutorialStep.h"
#include "src/tutorial/battle/steps/SpawnMobTutorialStep.h"
#include "src/tutorial/battle/steps/SpawnTreasureTutorialStep.h"
#include "src/tutorial/battle/steps/SwitchBrainTutorialStep.h"
#include "src/tutorial/battle/steps/UnlockTowerByPlayerTutorialStep.h"
#include "src/tutorial/battle/steps/UnlockTowerTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForAimPadControlledTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForCharacterDefeatedTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForCharacterRevealedTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForEquipTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForExitTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForGetItemTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForMarkerTouchedTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForSecondsTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForStealthTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForTowerUnlockedTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForTutorialEventTutorialStep.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

namespace {

using json = nlohmann::json;
using Reader = BattleTutorialScriptReader;
using Platform::Core::Transform;

constexpr std::size_t kMaxStageAssets = 8;
// 1 << 20 is 1,048,576 bytes; an index text above that is refused before it is parsed.
constexpr std::size_t kMaxIndexBytes = 1 << 20;
// Upper end for rotationAngle, itself allowed: 180 passes and 180.5 is refused.
constexpr float kMaxAngle = 180.0f;

// A record a step names, looked up once every step is read (records load asynchronously).
struct PendingRecord {
    // Chooses the repository in Read, and has to agree with the type of the step member, because
    // the record travels as a void pointer and is cast back unchecked.
    enum class Kind { Skin, Mob, Item } kind;
    std::string key;
    // The place in the script, kept as text because the step's fields are gone by the time the
    // lookup can fail.
    std::string where;
    std::function<void(std::shared_ptr<const void>)> assign;
};

// What the reader carries from step to step: the script's stage, the ids made so far (a step may
// only name what an earlier step made), and the records still to look up.
struct ReadState {
    std::string source;
    // Empty when the script names no stage; object paths are then checked for their form alone.
    std::vector<Network::StageAsset> stages;
    Reader::Options options;
    // Counts the steps of the script and its sub-scripts together, so splitting a script into
    // sub-scripts does not raise the limit.
    std::size_t stepCount = 0;
    // These ids follow the order of the text, not of the play: a step may name an id when its
    // creator stands earlier, including inside a sub-script called before it.
    std::set<std::string> characters;
    std::set<std::string> mobs;
    std::set<std::string> cameras;
    std::set<std::string> markers;
    // True from a SetTaskTutorialStep until the next AchieveTaskTutorialStep: set then achieve is
    // accepted, and a second achieve with no set between is refused.
    bool taskSet = false;
    std::vector<PendingRecord> records;
    // The objects of called sub-scripts, destroyed when the read fails.
    std::vector<Platform::Core::Ref<Platform::Core::GameObject>> scenarioObjects;

    // Puts source, place and reason in one line, as in "intro.json: steps[2].At: missing"; an
    // empty place is left out with its colon. Being noreturn, it lets callers use a value after
    // the check without a further branch.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw BattleTutorialScriptException(source + ": " + (where.empty() ? std::string() : where + ": ") + what);
    }
};

// The fields of one step: each read marks its member used; what is left is refused.
class StepFields {
public:
    // Holds the object by reference, so the parsed document has to outlive it; ReadDocument keeps
    // the document through the whole walk.
    StepFields(ReadState& state, const json& object, std::string where)
        : state_(state), object_(object), where_(std::move(where)) {
        // ReadStep takes type straight from the object, not through Member, so without this entry
        // CheckAllUsed would refuse it.
        used_.insert("type");
        used_.insert("Title");
    }

    const std::string& Where() const { return where_; }
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        state_.Fail(field.empty() ? where_ : where_ + "." + field, what);
    }

    // The base of the typed reads: the name counts as used even when absent, and the returned
    // pointer is into the document, null for a missing member.
    const json* Member(const std::string& name) {
        used_.insert(name);
        auto it = object_.find(name);
        return it == object_.end() ? nullptr : &*it;
    }

    // A missing optional text comes back empty, so callers cannot tell it from an empty one. The
    // length limit is in bytes, so non-ASCII text reaches it with fewer characters.
    std::string Text(const std::string& name, bool required, bool allowEmpty = true) {
        const auto* value = Member(name);
        if (!value) {
            if (required) Fail(name, "missing");
            return {};
        }
        if (!value->is_string()) Fail(name, "not text");
        auto text = value->get<std::string>();
        if (text.size() > Reader::MaxStringLength) Fail(name, "longer than " + std::to_string(Reader::MaxStringLength) + " bytes");
        if (text.empty() && !allowEmpty) Fail(name, "empty");
        return text;
    }

    std::string Id(const std::string& name) { return Text(name, true, false); }

    // A missing member leaves the target as it was, which keeps the step's own default; a JSON
    // null is refused as not being a boolean.
    void Bool(const std::string& name, bool& target) {
        const auto* value = Member(name);
        if (!value) return;
        if (!value->is_boolean()) Fail(name, "not true or false");
        target = value->get<bool>();
    }

    // Both ends are allowed unless minExclusive is set: with 0 as min, an UnlockSpeed of 0 fails
    // while a FadeOutTime of 0 passes. The target keeps its default when the member is missing.
    void Number(const std::string& name, float& target, float min, float max, bool minExclusive = false) {
        const auto* value = Member(name);
        if (!value) return;
        if (!value->is_number()) Fail(name, "not a number");
        // Compared as double, before narrowing, so a number too large for float is refused instead
        // of being converted.
        const double number = value->get<double>();
        if (!std::isfinite(number) || number < min || number > max || (minExclusive && number <= min))
            Fail(name, "out of range (" + std::string(minExclusive ? "above " : "") + FormatNumber(min) + " to " + FormatNumber(max) + ")");
        target = static_cast<float>(number);
    }

    void Localized(const std::string& name, Platform::Localization::LocalizedString& target) {
        const auto* value = Member(name);
        // Missing and null both mean no text; once an object is given, both of its parts are
        // needed.
        if (!value || value->is_null()) return;
        if (!value->is_object()) Fail(name, "not a {\"table\", \"entry\"} reference");
        for (const auto& [key, item] : value->items())
            if (key != "table" && key != "entry") Fail(name + "." + key, "unknown field");
        std::string parts[2];
        const char* keys[2] = {"table", "entry"};
        for (int i = 0; i < 2; ++i) {
            auto it = value->find(keys[i]);
            if (it == value->end() || !it->is_string() || it->get<std::string>().empty())
                Fail(name + "." + keys[i], "missing or not text");
            parts[i] = it->get<std::string>();
            if (parts[i].size() > Reader::MaxStringLength) Fail(name + "." + keys[i], "too long");
        }
        target = Platform::Localization::LocalizedString(parts[0], parts[1]);
        // A missing entry would show the error marker in place of the text.
        try {
            (void)target.GetLocalizedString();
        } catch (const std::exception& e) {
            Fail(name, "no text \"" + parts[0] + "/" + parts[1] + "\": " + e.what());
        }
    }

    // An addressable asset the catalog must list; empty is allowed only when not required.
    void Asset(const std::string& name, Platform::Assets::AssetReference& target, bool required) {
        // When required, both a missing and an empty address are refused; otherwise both leave the
        // target untouched, as for a message without a character image.
        const auto address = Text(name, required, !required);
        if (address.empty()) return;
        std::shared_ptr<const Platform::Assets::ContentCatalog> catalog;
        try {
            catalog = Platform::Assets::Addressables::Catalog();
        } catch (const std::exception& e) {
            Fail(name, std::string("no catalog to check \"") + address + "\" against: " + e.what());
        }
        // Looks the address up now, so a misspelt one fails the read rather than the step that
        // uses it later.
        if (!catalog || !catalog->FindAsset(address)) Fail(name, "\"" + address + "\" is not in the catalog");
        target = Platform::Assets::AssetReference(address);
    }

    // A registered template carrying a component of T.
    template <class T>
    std::shared_ptr<Platform::Core::GameObject> Template(const std::string& name, const char* kind) {
        // Unlike Asset, this loads the object during the read, because whether it carries a T can
        // be seen only on the object itself.
        const auto address = Id(name);
        std::shared_ptr<Platform::Core::GameObject> object;
        try {
            object = Platform::Assets::Addressables::LoadAssetImmediate<Platform::Core::GameObject>(
                Platform::Assets::RuntimeKey(address));
        } catch (const std::exception& e) {
            Fail(name, "the template \"" + address + "\" does not load: " + e.what());
        }
        if (!object || !object->GetComponent<T>()) Fail(name, "the template \"" + address + "\" is no " + kind);
        return object;
    }

    // A stage object path; checked against the script's stage, with the kind when one is asked for.
    std::string StagePath(const json* value, const std::string& field, const char* kind) {
        // Takes the value and its place separately, so that an element of a list, such as
        // "LockDeviceTerminal[1]", goes through the same checks as a plain member.
        if (!value) Fail(field, "missing");
        if (!value->is_string() || value->get<std::string>().empty()) Fail(field, "not a path of stage object names");
        auto path = value->get<std::string>();
        if (path.size() > Reader::MaxStringLength) Fail(field, "too long");
        // Refuses empty names in the path: "/A", "A/" and "A//B" fail, "A/B" passes.
        if (path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos) Fail(field, "\"" + path + "\" is not a path");
        if (!state_.stages.empty()) {
            const Network::StageObject* found = nullptr;
            // The first stage that has the path decides; the kind below is compared with that
            // object alone, even when a later stage has the same path.
            for (const auto& stage : state_.stages)
                if ((found = stage.Find(path))) break;
            if (!found) Fail(field, "\"" + path + "\" is no object of the script's stage");
            if (kind && found->kind != kind) Fail(field, "\"" + path + "\" is no " + kind);
        }
        return path;
    }

    // T types the reference and is not checked here; without a kind, a stage object of whichever
    // kind passes.
    template <class T>
    TutorialObjectReference<T> Stage(const std::string& name, const char* kind = nullptr) {
        return TutorialObjectReference<T>(StagePath(Member(name), name, kind));
    }

    // A screen object by path; found when the step runs (the battle screen is built later).
    TutorialObjectReference<Platform::Core::GameObject> ScreenObject(const std::string& name) {
        return TutorialObjectReference<Platform::Core::GameObject>(Text(name, true, false));
    }

    // A missing member gives None, so a caller that requires it has to look for it first. A list
    // is merged with or: ["Jump", "Attack"] gives Jump | Attack, and an empty list gives None.
    Battle::ButtonActionType Actions(const std::string& name, bool allowSet) {
        const auto* value = Member(name);
        if (!value) return Battle::ButtonActionType::None;
        auto one = [&](const json& item, const std::string& where) {
            if (!item.is_string()) Fail(where, "not an action name");
            const auto text = item.get<std::string>();
            for (auto action : Battle::ButtonActionTypeValues)
                if (ActionName(action) == text) return action;
            Fail(where, "\"" + text.substr(0, 64) + "\" is no action");
        };
        if (value->is_string()) return one(*value, name);
        if (!allowSet || !value->is_array()) Fail(name, allowSet ? "not an action name or a list of them" : "not an action name");
        if (value->size() > Battle::ButtonActionTypeValues.size()) Fail(name, "too many actions");
        auto actions = Battle::ButtonActionType::None;
        for (std::size_t i = 0; i < value->size(); ++i) actions |= one((*value)[i], name + "[" + std::to_string(i) + "]");
        return actions;
    }

    template <class Record>
    void RecordField(const std::string& name, PendingRecord::Kind kind, std::shared_ptr<const Record>& target) {
        // The target is not filled yet: the lookup is queued with a reference to the step's
        // member. Steps are held by shared_ptr, so moving the lists around leaves that member
        // where it is until Read assigns it.
        const auto key = Id(name);
        state_.records.push_back({kind, key, where_ + "." + name, [&target](std::shared_ptr<const void> record) {
                                      target = std::static_pointer_cast<const Record>(record);
                                  }});
    }

    // Refuses every member no read asked for.
    void CheckAllUsed() const {
        // This way a misspelt optional field is reported instead of silently leaving its default
        // in place.
        for (const auto& [key, value] : object_.items())
            if (!used_.contains(key)) Fail(key, "unknown field");
    }

    static std::string ActionName(Battle::ButtonActionType action) {
        static const std::map<Battle::ButtonActionType, std::string> names = {
            {Battle::ButtonActionType::None, "None"}, {Battle::ButtonActionType::Jump, "Jump"},
            {Battle::ButtonActionType::Attack, "Attack"}, {Battle::ButtonActionType::Rise, "Rise"},
            {Battle::ButtonActionType::Fall, "Fall"}, {Battle::ButtonActionType::Possess, "Possess"},
            {Battle::ButtonActionType::Skill, "Skill"}, {Battle::ButtonActionType::Movement, "Movement"},
            {Battle::ButtonActionType::Inventory, "Inventory"}, {Battle::ButtonActionType::Contextual, "Contextual"},
            {Battle::ButtonActionType::Close, "Close"}, {Battle::ButtonActionType::LeftCursorMove, "LeftCursorMove"},
            {Battle::ButtonActionType::UpCursorMove, "UpCursorMove"}, {Battle::ButtonActionType::DownCursorMove, "DownCursorMove"},
            {Battle::ButtonActionType::RightCursorMove, "RightCursorMove"}, {Battle::ButtonActionType::Focus, "Focus"},
            {Battle::ButtonActionType::DropItem, "DropItem"}, {Battle::ButtonActionType::Sensing, "Sensing"},
            {Battle::ButtonActionType::Immortal, "Immortal"}, {Battle::ButtonActionType::ReleaseImmortal, "ReleaseImmortal"},
            {Battle::ButtonActionType::Mimic, "Mimic"}, {Battle::ButtonActionType::ReleaseMimic, "ReleaseMimic"},
            {Battle::ButtonActionType::Offensive, "Offensive"}, {Battle::ButtonActionType::ReleasePossession, "ReleasePossession"},
            {Battle::ButtonActionType::BehindLook, "BehindLook"}, {Battle::ButtonActionType::Call, "Call"},
            {Battle::ButtonActionType::All, "All"},
        };
        // at throws std::out_of_range for an action missing from the table, and Actions walks the
        // listed values through here, so each value in ButtonActionTypeValues needs a name.
        return names.at(action);
    }

private:
    static std::string FormatNumber(float value) {
        // to_string writes six decimals; the loop drops trailing zeros and then a bare point:
        // 180.000000 becomes 180 and 0.500000 becomes 0.5. Requiring a point protects the zeros of
        // the whole number once it is gone.
        auto text = std::to_string(value);
        while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
            const bool dot = text.back() == '.';
            text.pop_back();
            if (dot) break;
        }
        return text;
    }

    ReadState& state_;
    const json& object_;
    std::string where_;
    std::set<std::string> used_;
};

// Declared ahead because the two recurse: a list reads its steps, and a CallTutorialStep reads a
// list.
std::vector<std::shared_ptr<AbstractTutorialStep>> ReadSteps(ReadState& state, const json& list, const std::string& where,
                                                             int callDepth);

// A step whose named id must have been made by an earlier step.
void Known(const std::set<std::string>& made, const std::string& id, StepFields& fields, const std::string& field,
           const char* what) {
    if (!made.contains(id)) fields.Fail(field, "\"" + id + "\" names no " + what + " an earlier step made");
}

// One branch per type fills the step through f and records in the state what later steps may name.
// A new branch must ask f for each field it accepts, even an ignored one, because CheckAllUsed
// refuses the rest at the end.
std::shared_ptr<AbstractTutorialStep> ReadStep(ReadState& state, const json& object, const std::string& where, int callDepth) {
    if (!object.is_object()) state.Fail(where, "not an object");
    auto typeIt = object.find("type");
    if (typeIt == object.end() || !typeIt->is_string()) state.Fail(where + ".type", "missing or not text");
    const auto type = typeIt->get<std::string>();
    StepFields f(state, object, where);
    std::shared_ptr<AbstractTutorialStep> result;

    if (type == "AchieveTaskTutorialStep") {
        if (!state.taskSet) f.Fail("", "achieves a task no earlier step set");
        state.taskSet = false;
        result = std::make_shared<AchieveTaskTutorialStep>();
    } else if (type == "CallTutorialStep") {
        auto step = std::make_shared<CallTutorialStep>();
        const auto* scenario = f.Member("scenario");
        if (!scenario || !scenario->is_object()) f.Fail("scenario", "missing or not an object with steps");
        for (const auto& [key, value] : scenario->items())
            if (key != "steps") f.Fail("scenario." + key, "unknown field");
        // The script itself is depth 0, so MaxCallDepth is the number of levels of sub-scripts
        // allowed below it.
        if (callDepth >= Reader::MaxCallDepth) f.Fail("scenario", "sub-scripts nest deeper than " + std::to_string(Reader::MaxCallDepth));
        auto it = scenario->find("steps");
        if (it == scenario->end()) f.Fail("scenario.steps", "missing");
        // Reads the nested list with the same state, so it sees the ids made before the call, and
        // the steps after the call see the ids it makes. The object comes afterwards, so a failing
        // list leaves none of its own.
        auto steps = ReadSteps(state, *it, where + ".scenario.steps", callDepth + 1);
        auto* object = Platform::Core::GameObject::Create("TutorialScenario " + where, state.options.scenarioParent);
        // Noted at once, so a failure later in the script still destroys this object; after a
        // successful read the reader leaves it in place.
        state.scenarioObjects.emplace_back(object);
        auto* called = object->AddComponent<TutorialScenario>();
        called->Steps = std::move(steps);
        step->scenario = called;
        result = step;
    } else if (type == "CreateCameraTutorialStep") {
        auto step = std::make_shared<CreateCameraTutorialStep>();
        step->Id = f.Id("Id");
        step->CameraTemplate = f.Template<Platform::CameraRig::VirtualCamera>("CameraTemplate", "virtual camera");
        step->At = f.Stage<Transform>("At");
        step->LookAt = f.Stage<Transform>("LookAt");
        f.Bool("FadeOut3DScene", step->FadeOut3DScene);
        f.Number("FadeOutTime", step->FadeOutTime, 0.0f, Reader::MaxSeconds);
        state.cameras.insert(step->Id);
        result = step;
    } else if (type == "CreateMarkerTutorialStep") {
        auto step = std::make_shared<CreateMarkerTutorialStep>();
        step->At = f.Stage<Transform>("At");
        step->Id = f.Id("Id");
        step->MarkerTemplate = f.Template<BattleTutorialMarker>("MarkerTemplate", "tutorial marker");
        state.markers.insert(step->Id);
        result = step;
    } else if (type == "DebugTutorialStep") {
        auto step = std::make_shared<DebugTutorialStep>();
        step->debugMessage = f.Text("debugMessage", false);
        result = step;
    } else if (type == "DestroyCameraTutorialStep") {
        auto step = std::make_shared<DestroyCameraTutorialStep>();
        step->Id = f.Id("Id");
        Known(state.cameras, step->Id, f, "Id", "camera");
        f.Bool("FadeOut3DScene", step->FadeOut3DScene);
        f.Number("FadeOutTime", step->FadeOutTime, 0.0f, Reader::MaxSeconds);
        // From here the id is unknown again, and destroying the camera twice is refused unless a
        // step between creates it anew. Marker, mob and character ids are never taken back.
        state.cameras.erase(step->Id);
        result = step;
    } else if (type == "FinishTutorialStep") {
        result = std::make_shared<FinishTutorialStep>();
    } else if (type == "HighlightUITutorialStep") {
        auto step = std::make_shared<HighlightUITutorialStep>();
        step->TargetUI = f.ScreenObject("TargetUI");
        // Actions would read a missing member as None; here it has to be written out, though
        // "None" itself is accepted.
        if (!f.Member("Until")) f.Fail("Until", "missing");
        step->Until = f.Actions("Until", false);
        result = step;
    } else if (type == "MaskButtonsTutorialStep") {
        auto step = std::make_shared<MaskButtonsTutorialStep>();
        step->mask = f.Actions("mask", true);
        result = step;
    } else if (type == "MessageTutorialStep") {
        auto step = std::make_shared<MessageTutorialStep>();
        f.Asset("characterImage", step->characterImage, false);
        f.Localized("message", step->message);
        f.Number("duration", step->duration, 0.0f, Reader::MaxSeconds);
        result = step;
    } else if (type == "SetTaskTutorialStep") {
        auto step = std::make_shared<SetTaskTutorialStep>();
        f.Localized("message", step->message);
        state.taskSet = true;
        result = step;
    } else if (type == "WaitForAimPadControlledTutorialStep") {
        auto step = std::make_shared<WaitForAimPadControlledTutorialStep>();
        f.Number("rotationAngle", step->rotationAngle, 0.0f, kMaxAngle);
        result = step;
    } else if (type == "WaitForMarkerTouchedTutorialStep") {
        auto step = std::make_shared<WaitForMarkerTouchedTutorialStep>();
        step->MarkerId = f.Id("MarkerId");
        Known(state.markers, step->MarkerId, f, "MarkerId", "marker");
        result = step;
    } else if (type == "WaitForSecondsTutorialStep") {
        auto step = std::make_shared<WaitForSecondsTutorialStep>();
        f.Number("seconds", step->seconds, 0.0f, Reader::MaxSeconds);
        result = step;
    } else if (type == "WaitForTutorialEventTutorialStep") {
        auto step = std::make_shared<WaitForTutorialEventTutorialStep>();
        step->tutorialEvent = f.Text("tutorialEvent", false);
        result = step;
    } else if (type == "IgnoreTrackableDistanceTutorialStep") {
        auto step = std::make_shared<IgnoreTrackableDistanceTutorialStep>();
        step->targetTrackable = f.Stage<Battle::Trackable>("targetTrackable");
        result = step;
    } else if (type == "KillMobTutorialStep") {
        auto step = std::make_shared<KillMobTutorialStep>();
        step->Id = f.Id("Id");
        Known(state.mobs, step->Id, f, "Id", "mob");
        result = step;
    } else if (type == "SpawnCharacterTutorialStep") {
        auto step = std::make_shared<SpawnCharacterTutorialStep>();
        step->Id = f.Id("Id");
        // Queued for the second pass, so the member is not filled while the rest of the script is
        // read and nothing here may rely on it.
        f.RecordField("SkinMasterData", PendingRecord::Kind::Skin, step->SkinMasterData);
        f.Asset("BrainAssetReference", step->BrainAssetReference, true);
        step->At = f.Stage<Transform>("At");
        f.Bool("RegisterToSituation", step->RegisterToSituation);
        state.characters.insert(step->Id);
        result = step;
    } else if (type == "SpawnMobTutorialStep") {
        auto step = std::make_shared<SpawnMobTutorialStep>();
        step->Id = f.Id("Id");
        f.RecordField("MobMasterData", PendingRecord::Kind::Mob, step->MobMasterData);
        step->At = f.Stage<Transform>("At");
        state.mobs.insert(step->Id);
        result = step;
    } else if (type == "SpawnTreasureTutorialStep") {
        auto step = std::make_shared<SpawnTreasureTutorialStep>();
        step->At = f.Stage<Transform>("At");
        result = step;
    } else if (type == "SwitchBrainTutorialStep") {
        auto step = std::make_shared<SwitchBrainTutorialStep>();
        step->CharacterId = f.Id("CharacterId");
        Known(state.characters, step->CharacterId, f, "CharacterId", "character");
        f.Asset("BrainAssetReference", step->BrainAssetReference, true);
        result = step;
    } else if (type == "UnlockTowerByPlayerTutorialStep") {
        auto step = std::make_shared<UnlockTowerByPlayerTutorialStep>();
        const auto* list = f.Member("LockDeviceTerminal");
        if (!list || !list->is_array() || list->empty()) f.Fail("LockDeviceTerminal", "missing or not a list of terminal paths");
        if (list->size() > Reader::MaxListLength) f.Fail("LockDeviceTerminal", "more than " + std::to_string(Reader::MaxListLength) + " terminals");
        // The index goes into the place, so an error on the second path names
        // LockDeviceTerminal[1].
        for (std::size_t i = 0; i < list->size(); ++i)
            step->LockDeviceTerminal.emplace_back(
                f.StagePath(&(*list)[i], "LockDeviceTerminal[" + std::to_string(i) + "]", "LockDeviceTerminal"));
        f.Number("UnlockSpeed", step->UnlockSpeed, 0.0f, Reader::MaxSpeed, true);
        result = step;
    } else if (type == "UnlockTowerTutorialStep") {
        auto step = std::make_shared<UnlockTowerTutorialStep>();
        step->CharacterId = f.Id("CharacterId");
        Known(state.characters, step->CharacterId, f, "CharacterId", "character");
        step->LockDeviceTerminal = f.Stage<Battle::LockDeviceTerminal>("LockDeviceTerminal", "LockDeviceTerminal");
        f.Number("UnlockSpeed", step->UnlockSpeed, 0.0f, Reader::MaxSpeed, true);
        result = step;
    } else if (type == "WaitForCharacterDefeatedTutorialStep") {
        auto step = std::make_shared<WaitForCharacterDefeatedTutorialStep>();
        step->Id = f.Id("Id");
        Known(state.characters, step->Id, f, "Id", "character");
        result = step;
    } else if (type == "WaitForCharacterRevealedTutorialStep") {
        auto step = std::make_shared<WaitForCharacterRevealedTutorialStep>();
        step->Id = f.Id("Id");
        Known(state.characters, step->Id, f, "Id", "character");
        result = step;
    } else if (type == "WaitForEquipTutorialStep") {
        result = std::make_shared<WaitForEquipTutorialStep>();
    } else if (type == "WaitForExitTutorialStep") {
        result = std::make_shared<WaitForExitTutorialStep>();
    } else if (type == "WaitForGetItemTutorialStep") {
        auto step = std::make_shared<WaitForGetItemTutorialStep>();
        f.RecordField("targetItem", PendingRecord::Kind::Item, step->targetItem);
        result = step;
    } else if (type == "WaitForStealthTutorialStep") {
        result = std::make_shared<WaitForStealthTutorialStep>();
    } else if (type == "WaitForTowerUnlockedTutorialStep") {
        result = std::make_shared<WaitForTowerUnlockedTutorialStep>();
    } else {
        // An unknown type ends the read, so result is set by the time the lines below use it.
        state.Fail(where + ".type", "\"" + type.substr(0, 64) + "\" is no step type");
    }
    // Read after the branches because it applies to each step type; left out, the step keeps its
    // default title.
    if (const auto* title = f.Member("Title")) {
        if (!title->is_string() || title->get<std::string>().size() > Reader::MaxStringLength) f.Fail("Title", "not text or too long");
        result->Title = title->get<std::string>();
    }
    // Must come after the last read, since a member not asked for by then counts as unknown.
    f.CheckAllUsed();
    return result;
}

std::vector<std::shared_ptr<AbstractTutorialStep>> ReadSteps(ReadState& state, const json& list, const std::string& where,
                                                             int callDepth) {
    if (!list.is_array()) state.Fail(where, "not a list of steps");
    std::vector<std::shared_ptr<AbstractTutorialStep>> steps;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Counted before the step is read, and a call step counts itself as well as its sub-steps:
        // a call with three steps adds four. Exactly MaxSteps is still accepted.
        if (++state.stepCount > Reader::MaxSteps) state.Fail(where, "more than " + std::to_string(Reader::MaxSteps) + " steps");
        // The place grows on the way down, giving for example "steps[2].scenario.steps[0]".
        steps.push_back(ReadStep(state, list[i], where + "[" + std::to_string(i) + "]", callDepth));
    }
    return steps;
}

// The id an index lists at `address`, or none.
std::optional<std::string> IdAt(const std::string& indexText, const std::string& address) {
    // With exceptions off, text that is not JSON yields a discarded value, which is no object and
    // so ends as none below.
    const auto index = json::parse(indexText, nullptr, false);
    if (!index.is_object() || !index.contains("map") || !index["map"].is_object()) return std::nullopt;
    const auto& map = index["map"];
    // Reading an absent key of a const json with [] is undefined, so presence is tested before
    // each access.
    if (!map.contains("keys") || !map.contains("values") || !map["keys"].is_array() || !map["values"].is_array())
        return std::nullopt;
    // Keys and values are parallel lists: with keys ["1", "2"] and values ["a.asset", "b.asset"],
    // the address "b.asset" gives "2". Entries beyond the shorter list are ignored, and the first
    // match wins.
    const auto& keys = map["keys"];
    const auto& values = map["values"];
    for (std::size_t i = 0; i < values.size() && i < keys.size(); ++i)
        if (values[i].is_string() && values[i].get<std::string>() == address && keys[i].is_string())
            return keys[i].get<std::string>();
    return std::nullopt;
}

// Records are named by id, or by address (a path ending in ".asset").
bool IsAddress(const std::string& key) { return key.ends_with(".asset"); }

// Fetches one queued record. An address is first turned into an id through the index of its
// repository; a plain id goes straight to Get. The references belong to Read, which awaits the
// call, so they outlive it.
template <class Repository>
Platform::Async::Task<std::shared_ptr<const void>> Resolve(Repository& repository, const PendingRecord& pending,
                                                           const ReadState& state) {
    auto id = pending.key;
    if (IsAddress(pending.key)) {
        std::optional<std::string> text;
        {
            MasterData::MasterDataAssetSource source;
            text = co_await source.LoadText(std::string(Repository::IndexPath));
        }
        if (!text || text->size() > kMaxIndexBytes) state.Fail(pending.where, "the index of \"" + pending.key + "\" cannot be read");
        auto found = IdAt(*text, pending.key);
        if (!found) state.Fail(pending.where, "\"" + pending.key + "\" is not in its index");
        id = *found;
    }
    std::shared_ptr<const typename Repository::Record> record;
    std::string failure;
    // A Get that throws and one that yields null both end in the same message, with the
    // exception's text added when there is one.
    try {
        record = co_await repository.Get(id);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty() || !record) state.Fail(pending.where, "no record \"" + pending.key + "\"" + (failure.empty() ? "" : ": " + failure));
    co_return std::shared_ptr<const void>(record);
}

}  // namespace

// Checks the path and bounds the size before Read sees the text. Being a coroutine, it delivers
// its failures when the task is awaited, not at the call.
Platform::Async::Task<Reader::Steps> BattleTutorialScriptReader::Load(std::string file, Options options) {
    if (!Network::StageIndexReader::IsSafeJsonFile(file))
        throw BattleTutorialScriptException(file + ": not a .json file under the assets folder");
    const auto path = (std::filesystem::path(Platform::Resources::Resources::Root()) / file).string();
    std::string text;
    try {
        text = Network::StageAssetDetail::ReadBounded(path, MaxBytes);
    } catch (const Network::StageAssetException& e) {
        // Failures of the shared file helpers are rethrown as this reader's own exception, so
        // callers have one type to catch for them.
        throw BattleTutorialScriptException(e.what());
    }
    co_return co_await Read(std::move(text), std::move(file), options);
}

namespace {

// Called before a failure leaves Read. Objects already destroyed elsewhere read as null and are
// passed over; clearing the list leaves nothing for a second call.
void DestroyScenarioObjects(ReadState& state) {
    for (auto& object : state.scenarioObjects)
        if (auto* live = object.get()) Platform::Core::Object::Destroy(live);
    state.scenarioObjects.clear();
}

std::vector<std::shared_ptr<AbstractTutorialStep>> ReadDocument(ReadState& state, const std::string& text) {
    // Repeated here although Load bounds the file, because Read can be given text directly.
    if (text.size() > Reader::MaxBytes) state.Fail("", "larger than " + std::to_string(Reader::MaxBytes) + " bytes");
    try {
        // Looks at the raw text, so a document nested too deeply is refused before a tree is built
        // for it.
        Network::StageAssetDetail::CheckNesting(text, Reader::MaxJsonDepth, state.source);
    } catch (const Network::StageAssetException& e) {
        throw BattleTutorialScriptException(e.what());
    }
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& e) {
        state.Fail("", std::string("not JSON: ") + e.what());
    }
    if (!document.is_object()) state.Fail("", "not an object");
    // The document is held to the same rule as a step: a field it does not know ends the read, so
    // a misspelt "stage" cannot quietly switch the path checks off.
    for (const auto& [key, value] : document.items())
        if (key != "$type" && key != "stage" && key != "steps") state.Fail(key, "unknown field");
    // contains comes first because document is not const, and [] would insert a null for a missing
    // key.
    if (!document.contains("$type") || document["$type"] != "BattleTutorialScript") state.Fail("$type", "is not \"BattleTutorialScript\"");
    if (document.contains("stage")) {
        const auto& stage = document["stage"];
        if (!stage.is_array() || stage.empty() || stage.size() > kMaxStageAssets)
            state.Fail("stage", "not a list of 1 to " + std::to_string(kMaxStageAssets) + " stage files");
        const auto folder = std::filesystem::path(Platform::Resources::Resources::Root()) / "Stages";
        for (std::size_t i = 0; i < stage.size(); ++i) {
            const auto where = "stage[" + std::to_string(i) + "]";
            if (!stage[i].is_string() || !Network::StageIndexReader::IsSafeJsonFile(stage[i].get<std::string>()))
                state.Fail(where, "not a .json file under the stage folder");
            try {
                // Loaded before the steps are read, as StagePath looks their object paths up in
                // these stages.
                state.stages.push_back(Network::StageAsset::Load((folder / stage[i].get<std::string>()).string()));
            } catch (const Network::StageAssetException& e) {
                state.Fail(where, e.what());
            }
        }
    }
    if (!document.contains("steps")) state.Fail("steps", "missing");
    return ReadSteps(state, document["steps"], "steps", 0);
}

}  // namespace

// Two passes: first the document, which runs without waiting, then the records one by one. The
// steps are returned after both have succeeded, so the caller does not see a step with its record
// unfilled.
Platform::Async::Task<Reader::Steps> BattleTutorialScriptReader::Read(std::string text, std::string source, Options options) {
    ReadState state;
    state.source = std::move(source);
    state.options = options;
    Steps steps;
    std::exception_ptr failure;
    try {
        steps = ReadDocument(state, text);
    } catch (...) {
        failure = std::current_exception();
    }
    // The steps go with their list, but the sub-script objects live in the scene and have to be
    // destroyed explicitly.
    if (failure) {
        DestroyScenarioObjects(state);
        std::rethrow_exception(failure);
    }
    // Records last: each kind's index is loaded once for the whole script.
    MasterData::CharacterSkinMasterDataRepository skins;
    MasterData::MobMasterDataRepository mobs;
    MasterData::InGameItemMasterDataRepository items;
    // Taken in script order and one at a time, so of several bad records the earliest is reported.
    for (const auto& pending : state.records) {
        std::shared_ptr<const void> record;
        try {
            switch (pending.kind) {
                case PendingRecord::Kind::Skin: record = co_await Resolve(skins, pending, state); break;
                case PendingRecord::Kind::Mob: record = co_await Resolve(mobs, pending, state); break;
                case PendingRecord::Kind::Item: record = co_await Resolve(items, pending, state); break;
            }
        } catch (...) {
            failure = std::current_exception();
        }
        // Sub-script objects exist by now even though the document was read without fault, so a
        // failed lookup has to clean up as well.
        if (failure) {
            DestroyScenarioObjects(state);
            std::rethrow_exception(failure);
        }
        pending.assign(std::move(record));
    }
    co_return steps;
}

}  // namespace Orvik::Tutorial
