/*
 * Reads animation clips, animator controllers and override controllers from JSON text and checks
 * both the resulting objects and the reasons given for refusing bad input. The first fixture keeps
 * asset texts in a map and resolves references through the registered asset factories, so no files
 * are needed. The second writes the same texts to a temporary folder with a catalog and loads them
 * by address through Addressables. That last test also plays the loaded controller, which ties the
 * parsed numbers to a bone's actual rotation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animation/AnimationAssets.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Addressables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Platform::Animation;
using Platform::Assets::AssetSource;

// The event at 0.6 is written before the one at 0.2, so the order expected after reading differs
// from the order in the text. The curve rises from 0 to 0.2 over the first 0.4 s and falls back by
// 0.8 s.
const char* const kAssetsRunClip = R"({
  "name": "Run", "length": 0.8, "loop": true,
  "curves": [{"path": "Hips/Spine", "property": "localRotation.y", "keys": [[0, 0], [0.4, 0.2], [0.8, 0]]}],
  "events": [{"time": 0.6, "functionName": "Step", "intParameter": 2},
             {"time": 0.2, "functionName": "Step", "stringParameter": "left", "floatParameter": 0.5}]
})";

// The two ways of giving a clip appear side by side: "Idle" writes it in place, "Run" names an
// address. The default state is the second in the list, and "Hit" has no clip at all.
const char* const kAssetsController = R"({
  "parameters": [{"name": "SpeedMultiplier", "type": "Float", "default": 1},
                 {"name": "Pop", "type": "Trigger"}, {"name": "Mode", "type": "Int", "default": 2}],
  "layers": [
    {"name": "Base Layer", "defaultState": "Run",
     "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}},
                {"name": "Run", "clip": "Clips/Run", "speed": 1.5, "speedParameter": "SpeedMultiplier"}],
     "anyStateTransitions": [{"trigger": "Pop", "destination": "Idle"}]},
    {"name": "Stagger", "weight": 0.25, "states": [{"name": "Hit"}]}
  ]
})";

// Sources resolved against a small table of texts by address, as the catalog would.
class AnimationAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The factories must be in the registry before the resolver below looks them up by type
        // name.
        AnimationAssets::EnsureRegistered();
        texts["Clips/Run"] = {"AnimationClip", kAssetsRunClip};
        texts["Controllers/Main"] = {"AnimatorController", kAssetsController};
    }
    // The resolver captures the fixture and reads the table when it is called, so a text added
    // later in a test can still be found. The source must not be used after the fixture is gone.
    AssetSource Source(const std::string& address, std::string text) {
        AssetSource source;
        source.address = address;
        source.text = std::move(text);
        source.resolve = [this](const std::string& key) -> std::shared_ptr<Platform::Core::Object> {
            auto it = texts.find(key);
            // This wording is part of the checks: the row with the clip "Missing" expects to find
            // it in the message that the controller reader lets through.
            if (it == texts.end()) throw std::runtime_error("no asset " + key);
            // The referenced text gets a source with the same resolver, so references are followed
            // in turn, as from an override set to its controller and on to that controller's clip.
            // Each call builds a new object; nothing is cached here.
            return Platform::Assets::AssetTypeRegistry::Find(it->second.first)(Source(key, it->second.second));
        };
        return source;
    }
    std::map<std::string, std::pair<std::string, std::string>> texts;  // address → (type, text)
};

TEST_F(AnimationAssetsTest, AControllerReadsItsLayersStatesParametersAndClips) {
    auto controller = AnimationAssets::ReadController(Source("Controllers/Main", kAssetsController));
    ASSERT_EQ(controller->layerCount(), 2);
    EXPECT_EQ(controller->baseLayerName, "Base Layer");
    ASSERT_EQ(controller->states.size(), 2u);
    // The default is named in the text but kept as an index: "Run" is the second state, hence 1.
    EXPECT_EQ(controller->defaultState, 1);
    const auto& run = controller->states[1];
    EXPECT_FLOAT_EQ(run.speed, 1.5f);
    EXPECT_EQ(run.speedParameter, "SpeedMultiplier");
    ASSERT_TRUE(run.clip);
    EXPECT_TRUE(run.clip->loop);
    ASSERT_EQ(run.clip->curves.size(), 1u);
    EXPECT_EQ(run.clip->curves[0].path, "Hips/Spine");
    // Time 0.2 lies half way between the keys at 0 and 0.4, so the value is half of 0.2.
    EXPECT_FLOAT_EQ(run.clip->curves[0].curve.Evaluate(0.2f), 0.1f);
    ASSERT_EQ(run.clip->events.size(), 2u);  // sorted by time
    EXPECT_EQ(run.clip->events[0].stringParameter, "left");
    EXPECT_FLOAT_EQ(run.clip->events[0].floatParameter, 0.5f);
    EXPECT_EQ(run.clip->events[1].intParameter, 2);
    EXPECT_FLOAT_EQ(controller->states[0].clip->length, 1.0f);  // written in place
    // The clip written in place has no name of its own and takes that of its state.
    EXPECT_EQ(controller->states[0].clip->name, "Idle");
    EXPECT_EQ(controller->LayerName(1), "Stagger");
    EXPECT_FLOAT_EQ(controller->LayerDefaultWeight(1), 0.25f);
    // A state without a clip is accepted and simply holds none.
    EXPECT_FALSE(controller->LayerStates(1)[0].clip);
    ASSERT_EQ(controller->parameters.size(), 3u);
    EXPECT_EQ(controller->parameters[2].defaultInt, 2);
    ASSERT_EQ(controller->anyStateTransitions.size(), 1u);

    // An override set replaces a clip by its name and leaves the others.
    texts["Clips/Sprint"] = {"AnimationClip", R"({"name": "Sprint", "length": 0.5})"};
    // The override set refers to the controller by address, so the same table serves both. "Run"
    // in the entry is the name of the clip to replace, not its address.
    auto overrides = AnimationAssets::ReadOverrideController(
        Source("Overrides/Rifle", R"({"controller": "Controllers/Main", "overrides": [{"original": "Run", "clip": "Clips/Sprint"}]})"));
    ASSERT_TRUE(overrides->stateMachine());
    EXPECT_EQ(overrides->GetOverride("Run")->name, "Sprint");
    const auto clips = overrides->animationClips();
    ASSERT_EQ(clips.size(), 2u);
    // The second clip is now "Sprint" at 0.5 s in place of "Run" at 0.8 s; the number of clips
    // stays at two.
    EXPECT_FLOAT_EQ(clips[1]->length, 0.5f);
}

// Each row is given to the factory of its type and must throw a runtime error whose message
// contains the stated fragment. The fragments name the rule that was broken, so a row refused for
// a different reason fails too.
TEST_F(AnimationAssetsTest, MalformedOrOversizedAssetsAreRefusedWithTheReason) {
    struct Case {
        const char* type;
        std::string text;
        const char* reason;
    };
    // Twenty arrays inside one another, within an object. The brackets are balanced, so the text
    // is well-formed JSON and only its depth is at fault.
    std::string deep = "{\"layers\": ";
    for (int i = 0; i < 20; ++i) deep += "[";
    deep += std::string(20, ']') + "}";
    std::string manyLayers = R"({"layers": [)";
    // Builds 33 layers, L0 to L32, one more than the limit of 32. Their names differ and each has
    // a state, so no other rule is broken first.
    for (int i = 0; i < 33; ++i) manyLayers += (i ? "," : "") + std::string(R"({"name": "L)") + std::to_string(i) + R"(", "states": [{"name": "S"}]})";
    manyLayers += "]}";
    const std::vector<Case> cases = {
        {"AnimatorController", "{not json", "not JSON"},
        {"AnimatorController", "[1, 2]", "not a JSON object"},
        {"AnimatorController", deep, "nested deeper"},
        {"AnimatorController", std::string(AnimationAssets::kMaxTextBytes + 1, ' '), "larger than"},
        {"AnimatorController", manyLayers, "more than 32"},
        {"AnimatorController", R"({"layers": []})", "has no layers"},
        {"AnimatorController", R"({"layers": [{"name": "B", "states": [{"name": "S"}]}], "extra": 1})", "unknown member \"extra\""},
        {"AnimatorController", R"({"layers": [{"name": "B", "states": [{"name": "S"}, {"name": "S"}]}]})", "repeats the name"},
        {"AnimatorController", R"({"layers": [{"name": "B", "defaultState": "X", "states": [{"name": "S"}]}]})", "which it lacks"},
        {"AnimatorController", R"({"layers": [{"name": "B", "states": [{"name": "S"}], "anyStateTransitions": [{"trigger": "T", "destination": "X"}]}]})",
         "the layer lacks"},
        {"AnimatorController", R"({"layers": [{"name": "B", "states": [{"name": "S", "speedParameter": "Fast"}]}]})", "no Float parameter"},
        {"AnimatorController", R"({"layers": [{"name": "B", "states": [{"name": "S", "speed": 1e9}]}]})", "lies outside"},
        {"AnimatorController", R"({"layers": [{"name": "B", "states": [{"name": "S", "clip": "Missing"}]}]})", "no asset Missing"},
        {"AnimatorController", R"({"layers": [{"name": "B", "states": [{"name": "S", "clip": "Controllers/Main"}]}]})", "not an AnimationClip"},
        {"AnimatorController", R"({"parameters": [{"name": "P", "type": "Vector"}], "layers": [{"name": "B", "states": [{"name": "S"}]}]})",
         "unknown type"},
        {"AnimationClip", R"({"length": 0})", "length of 0"},
        {"AnimationClip", R"({"length": 1, "curves": [{"property": "x", "keys": [[0, 1, 2]]}]})", "[time, value] pair"},
        {"AnimationClip", R"({"length": 1, "curves": [{"property": "x", "keys": [[-1, 0]]}]})", "lies outside"},
        {"AnimationClip", R"({"length": 1, "curves": [{"property": "x", "keys": [[0, 1e12]]}]})", "lies outside"},
        {"AnimationClip", R"({"length": 1, "curves": [{"property": "x", "keys": [[0, 0]]}, {"property": "x", "keys": [[0, 0]]}]})",
         "a second time"},
        {"AnimationClip", R"({"length": 1, "events": [{"time": 2, "functionName": "F"}]})", "lies outside"},
        {"AnimationClip", R"({"length": 1, "wrapMode": "Bounce"})", "unknown wrapMode"},
        {"AnimatorOverrideController", R"({"controller": "Clips/Run"})", "not an animator controller"},
        {"AnimatorOverrideController", R"({"controller": "Controllers/Main", "overrides": [{"original": "Walk", "clip": {"length": 1}}]})",
         "does not play"},
    };
    for (const auto& c : cases) {
        auto factory = Platform::Assets::AssetTypeRegistry::Find(c.type);
        // Stops the test if a type has no factory, since calling an empty function would throw a
        // different exception and hide the cause.
        ASSERT_TRUE(factory) << c.type;
        try {
            factory(Source("Bad", c.text));
            // Reached only when the factory returns, meaning that the bad text was accepted. The
            // excerpt is cut to 120 characters because one row is larger than the permitted text
            // size.
            ADD_FAILURE() << "accepted: " << c.text.substr(0, 120);
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what() << " — wanted " << c.reason;
        }
    }
}

// Through the asset loader, from files named by a catalog.
class AnimationAssetsLoadTest : public Orvik::Testing::EngineFixture {
protected:
    // Creates the parent folders first, since an output stream does not create them. The temporary
    // stream is closed by the end of the statement, so the loader finds a complete file.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(folder.path()) / std::filesystem::path(path).parent_path());
        std::ofstream(std::filesystem::path(folder.path()) / path) << text;
    }
    Orvik::Testing::TempDir folder;
};

TEST_F(AnimationAssetsLoadTest, AControllerLoadsByAddressWithTheClipsItNames) {
    Write("Animation/Run.json", kAssetsRunClip);
    // Swaps the nine characters of "Clips/Run" for the address that the catalog uses. The
    // addresses are catalog names and need not match the file paths.
    Write("Animation/Main.json", std::string(kAssetsController).replace(std::string(kAssetsController).find("Clips/Run"), 9, "Anim/Run"));
    Write("AddressableCatalog.json", R"({"catalogId": "anim", "bundles": [], "assets": [
        {"address": "Anim/Run", "type": "AnimationClip", "file": "Animation/Run.json"},
        {"address": "Anim/Main", "type": "AnimatorController", "file": "Animation/Main.json", "dependencies": ["Anim/Run"]}]})");
    Platform::Assets::AddressablesSettings settings;
    settings.assetsRoot = folder.path();
    settings.cacheDirectory = folder.path() + "/cache";
    // The settings are applied after the clip, controller and catalog have been written to the
    // folder.
    Platform::Assets::Addressables::Configure(settings);

    auto controller = AnimationAssets::LoadController("Anim/Main");
    ASSERT_TRUE(controller);
    ASSERT_TRUE(controller->stateMachine());
    EXPECT_EQ(controller->stateMachine()->states[1].clip->name, "Run");
    EXPECT_EQ(controller->stateMachine()->states[1].clip->events.size(), 2u);

    // Played: the default state "Run" at 1.5 × SpeedMultiplier (1) turns the spine.
    auto* body = Platform::Core::GameObject::Create("Body");
    // The inner call creates "Hips" under the body and the outer one puts "Spine" beneath it,
    // which gives the path "Hips/Spine" that the clip's curve addresses.
    auto* spine = Platform::Core::GameObject::Create("Spine", Platform::Core::GameObject::Create("Hips", body->transform())->transform());
    auto* animator = body->AddComponent<Animator>();
    animator->runtimeAnimatorController = controller;
    RunFrames(12);  // 0.2 s: 0.3 s into the clip
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Run"));
    // At 0.3 s the curve is three quarters of the way to its key at 0.4, so y is 0.75 × 0.2 =
    // 0.15. The clip does not animate w, which keeps its rest value of 1, and the result is
    // normalised.
    const auto expected = Platform::Math::Quaternion::Normalize({0, 0.15f, 0, 1});
    EXPECT_NEAR(Platform::Math::Quaternion::Angle(spine->transform()->localRotation(), expected), 0.0f, 0.1f)
        << spine->transform()->localRotation() << " at " << animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_EQ(animator->GetLayerIndex("Stagger"), 1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.25f);
}

}  // namespace
