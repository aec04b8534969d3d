/*
 * Reads the index of brain templates and registers a builder for each address it lists. A brain's
 * own JSON file is read and checked only when its builder runs, which then loads the behaviour
 * tree it names and makes a template object with a CharacterBrain and a TreeComponent. Bad input
 * is reported as StageAssetException throughout: Register and TreeAddresses log it, while Load,
 * Parse and Build let it reach the caller. The list of registered entries is shared by Register,
 * Unregister, Entries and TreeAddresses.
 */
#include "src/battle/assembly/BrainTemplates.h"

#include <algorithm>
#include <filesystem>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/behaviortree/TreeAsset.h"
#include "platform/behaviortree/TreeComponent.h"
#include "platform/behaviortree/TreeReader.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "src/battle/world/ai/CharacterBrain.h"
#include "src/network/StageIndexReader.h"
#include "src/network/StageJsonReader.h"

namespace Orvik::Battle {

using Network::StageAssetException;
using Network::StageAssetDetail::json;
using Platform::Core::GameObject;

namespace {

// The members read here need two levels, the document and a score object inside it, so 8 leaves
// ample room.
constexpr int kMaxBrainJsonDepth = 8;
constexpr double kMaxScore = 100.0;
constexpr double kMaxAlertRange = 1000.0;
constexpr double kMaxSearchInterval = 60.0;

// A local static is made on first use, so the list exists whenever another function asks for it,
// whatever the order of static initialisation.
std::vector<BrainTemplates::Entry>& Registered() {
    static std::vector<BrainTemplates::Entry> entries;
    return entries;
}

std::filesystem::path BrainFolder() { return std::filesystem::path(Platform::Resources::Resources::Root()) / "Brains"; }

// Either member may be left out and then keeps MoodScore's default. The where argument is the
// member's path, so a bad number is reported as, for example, moodOnAttackedScore.ease.
MoodScore Score(const Network::StageAssetDetail::JsonReader& reader, const json& value, const std::string& where) {
    if (!value.is_object()) reader.Fail(where, "not an object");
    reader.Members(value, where, {"ease", "caution"});
    MoodScore score;
    if (value.contains("ease")) score.Ease = reader.Number(value["ease"], where + ".ease", 0, kMaxScore);
    if (value.contains("caution")) score.Caution = reader.Number(value["caution"], where + ".caution", 0, kMaxScore);
    return score;
}

}  // namespace

std::vector<BrainTemplates::Entry> BrainTemplates::ParseIndex(const std::string& text, const std::string& source) {
    return Network::StageIndexReader::AddressedFiles(text, source, MaxIndexBytes, "BrainTemplateIndex", MaxTemplates, "brain");
}

BrainTemplates::Settings BrainTemplates::Parse(std::string_view text, const std::string& source) {
    // Size and nesting are checked on the raw text, before the parser builds a document from it.
    if (text.size() > MaxBrainBytes) throw StageAssetException(source + ": larger than " + std::to_string(MaxBrainBytes) + " bytes");
    Network::StageAssetDetail::CheckNesting(text, kMaxBrainJsonDepth, source);
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& e) {
        // Callers catch only StageAssetException, so a parser error has to be turned into one or
        // it would pass them by.
        throw StageAssetException(source + ": not JSON: " + e.what());
    }
    Network::StageAssetDetail::JsonReader reader;
    reader.source = source;
    // The lookups by name below need an object, so this comes first and counts on Fail not
    // returning.
    if (!document.is_object()) reader.Fail("", "not an object");
    reader.Members(document, "",
                   {"$type", "name", "behaviorTree", "mood", "moodOnAttackedScore", "moodOnTargetNotFoundScore",
                    "moodOnTargetFoundScore", "alertRange", "searchIntervalSeconds"});
    if (!document.contains("$type") || document["$type"] != "BrainTemplate") reader.Fail("", "$type is not \"BrainTemplate\"");
    // Checked before the reads below, because indexing a document by an absent name would add a
    // null member instead of failing.
    for (const char* required : {"name", "behaviorTree"})
        if (!document.contains(required)) reader.Fail("", std::string("no ") + required);
    Settings settings;
    settings.name = reader.String(document["name"], "name");
    if (settings.name.empty()) reader.Fail("name", "empty");
    settings.behaviorTree = reader.String(document["behaviorTree"], "behaviorTree");
    if (settings.behaviorTree.empty()) reader.Fail("behaviorTree", "empty");
    // This and the members below are optional: one that is absent keeps the default from Settings.
    if (document.contains("mood")) settings.mood = reader.Number(document["mood"], "mood", 0, 1);
    if (document.contains("moodOnAttackedScore"))
        settings.moodOnAttackedScore = Score(reader, document["moodOnAttackedScore"], "moodOnAttackedScore");
    if (document.contains("moodOnTargetNotFoundScore"))
        settings.moodOnTargetNotFoundScore = Score(reader, document["moodOnTargetNotFoundScore"], "moodOnTargetNotFoundScore");
    if (document.contains("moodOnTargetFoundScore"))
        settings.moodOnTargetFoundScore = Score(reader, document["moodOnTargetFoundScore"], "moodOnTargetFoundScore");
    if (document.contains("alertRange")) settings.alertRange = reader.Number(document["alertRange"], "alertRange", 0, kMaxAlertRange);
    if (document.contains("searchIntervalSeconds"))
        settings.searchIntervalSeconds = reader.Number(document["searchIntervalSeconds"], "searchIntervalSeconds", 0, kMaxSearchInterval);
    return settings;
}

BrainTemplates::Settings BrainTemplates::Load(const std::string& path) {
    return Parse(Network::StageAssetDetail::ReadBounded(path, MaxBrainBytes), path);
}

std::shared_ptr<GameObject> BrainTemplates::Build(const Settings& settings) {
    // Read before anything is made: a brain whose tree is missing or malformed is not built.
    auto tree = Platform::Assets::Addressables::LoadAssetImmediate<Platform::BehaviorTree::TreeAsset>(
        Platform::Assets::RuntimeKey(settings.behaviorTree));
    // The brain's name and the tree's address are both in the message, since the tree is a
    // separate asset from the brain file.
    if (!tree) throw StageAssetException(settings.name + ": tree \"" + settings.behaviorTree + "\" did not load");
    auto root = GameObject::CreateTemplate(settings.name);
    auto* brain = root->AddComponent<CharacterBrain>();
    brain->mood = Mood(settings.mood);
    brain->moodOnAttackedScore = settings.moodOnAttackedScore;
    brain->moodOnTargetNotFoundScore = settings.moodOnTargetNotFoundScore;
    brain->moodOnTargetFoundScore = settings.moodOnTargetFoundScore;
    brain->alertRange = settings.alertRange;
    brain->searchIntervalSeconds = settings.searchIntervalSeconds;
    root->AddComponent<Platform::BehaviorTree::TreeComponent>()->SetAsset(std::move(tree));
    return root;
}

void BrainTemplates::Register() {
    // Has to come before the list is replaced: the old addresses are known only from it. It also
    // makes a second Register start afresh.
    Unregister();
    Platform::BehaviorTree::TreeReader::EnsureRegistered();
    const auto path = (std::filesystem::path(Platform::Resources::Resources::Root()) / IndexFile).string();
    try {
        // If reading or parsing throws, the assignment does not happen and the list stays empty,
        // so no brain is registered.
        Registered() = ParseIndex(Network::StageAssetDetail::ReadBounded(path, MaxIndexBytes), path);
    } catch (const StageAssetException& e) {
        Platform::Core::Debug::LogError(std::string("[BrainTemplates] ") + e.what());
        return;
    }
    for (const auto& entry : Registered()) {
        const auto file = (BrainFolder() / entry.file).string();
        // The path is captured by value because the local goes out of scope with each pass. Since
        // the file is read inside the lambda, a malformed brain fails when it is built and does
        // not stop the others from being registered.
        Platform::Assets::TemplateRegistry::Register(entry.address, [file] { return Build(Load(file)); });
    }
}

void BrainTemplates::Unregister() {
    for (const auto& entry : Registered()) Platform::Assets::TemplateRegistry::Unregister(entry.address);
    Registered().clear();
}

// A reference to the live list, not a copy: Register and Unregister change what it shows and
// invalidate references to its elements.
const std::vector<BrainTemplates::Entry>& BrainTemplates::Entries() { return Registered(); }

// Reads each brain file again and returns each tree once, in order of first use: brains naming
// trees A, B and A give A, B. A file that fails is logged and skipped, so the rest are still
// returned.
std::vector<std::string> BrainTemplates::TreeAddresses() {
    std::vector<std::string> trees;
    for (const auto& entry : Registered()) {
        try {
            auto tree = Load((BrainFolder() / entry.file).string()).behaviorTree;
            if (std::find(trees.begin(), trees.end(), tree) == trees.end()) trees.push_back(std::move(tree));
        } catch (const StageAssetException& e) {
            Platform::Core::Debug::LogError(std::string("[BrainTemplates] ") + e.what());
        }
    }
    return trees;
}

}  // namespace Orvik::Battle
