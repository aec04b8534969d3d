/*
 * Builds the killer characters and the stage that the killer body tests run on. KillerMakeFlyer
 * puts together a character with a body below it and an optional animated model, keeps the body
 * inactive until its fields are filled, then wakes it and waits for the load. The fixture wraps
 * this for the two killer kinds and adds the possession settings and effect templates, both of
 * which are process-wide and are removed again in TearDown. Tests then act on the returned flyer
 * and read its action log, or look up spawned effects by name.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Disposables.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/ImmortalKillerCharacterAnimationController.h"
#include "src/battle/body/ImmortalKillerCharacterBody.h"
#include "src/battle/body/KillerCharacterAnimationController.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/body/VisualEffectAttribute.h"
#include "src/battle/body/VisualEffectLocator.h"
#include "src/battle/hud/effecthelpers/ChainParticle.h"
#include "src/settings/GameSetting.h"
#include "tests/battle/animation/AnimationTestRig.h"
#include "tests/battle/body/BodyTestStage.h"

namespace Orvik::Testing {

// The settings text in SetUp spells out both addresses again, so a change here has to be made
// there too, or the settings point at templates that are not registered.
inline constexpr const char* KillerCatchVfxAddress = "Tests/Killer/CatchVfx";
inline constexpr const char* KillerBulletVfxAddress = "Tests/Killer/BulletVfx";

// A flying test character: capsule, behaviour, composition, a body of kind Body below it and, when
// asked for, a model whose controller of kind Controller plays states named after its actions.
// `actions` records each action the controller starts.
template <class Body, class Controller>
struct KillerTestFlyer {
    GameObject* object = nullptr;
    Battle::CharacterBehaviour* character = nullptr;
    Battle::CharacterComposition* composition = nullptr;
    Body* body = nullptr;
    Controller* animation = nullptr;
    Battle::CharacterBodyMaterial* material = nullptr;
    BodyTestDriver* driver = nullptr;
    // Held on the heap so that the address given to the driver stays the same when the struct is
    // moved to the caller.
    std::unique_ptr<Battle::InGameCharacterInput> input;
    // Shared with the logging callback, which keeps its own reference. Capturing the struct
    // instead would leave the callback with a stale address once the struct is moved.
    std::shared_ptr<std::vector<std::string>> actions = std::make_shared<std::vector<std::string>>();
    Platform::Reactive::DisposablePtr actionLog;
};

// Builds the character. `makeController` fills the controller's actions before it wakes (no model
// without it); `prepare` fills the body before it wakes. `await` runs the body load to its end.
template <class Body, class Controller>
KillerTestFlyer<Body, Controller> KillerMakeFlyer(const Vector3& position, MasterData::InGameCharacterRole role,
                                                  const std::function<void(Controller&)>& makeController,
                                                  const std::function<void(Body&)>& prepare,
                                                  const std::function<void(Platform::Async::Task<>)>& await) {
    KillerTestFlyer<Body, Controller> c;
    auto made = MakeBodyStageCharacterObject("Flyer", position, role);
    c.object = made.object;
    c.character = made.character;
    c.composition = made.composition;

    auto* bodyObject = GameObject::Create("Body", c.object->transform());
    // Components on an inactive object do not wake, which leaves time to fill their fields.
    // Activating the object earlier would wake the body without its material, its controller and
    // whatever prepare sets.
    bodyObject->SetActive(false);
    if (makeController) {
        AnimationRig rig(MakeRigController({{"Idle"}}));
        rig.root->transform()->SetParent(bodyObject->transform(), false);
        c.animation = rig.root->template AddComponent<Controller>();
        rig.Wire(*c.animation);
        makeController(*c.animation);
        rig.root->SetActive(true);
        // The subscription is in place before the body object is activated, so actions started on
        // waking are logged too. Tests that care only about their own action clear the log first.
        auto log = c.actions;
        c.actionLog = c.animation->OnStateChanged().Subscribe([log](const std::string& id) {
            // An empty id names no action. Skipping it means the last entry is always an action's
            // name.
            if (!id.empty()) log->push_back(id);
        });
    }
    auto* mesh = GameObject::Create("Mesh", bodyObject->transform())->template AddComponent<Platform::Render::MeshRenderer>();
    mesh->SetSharedMaterial(std::make_shared<Platform::Render::Material>(
        std::make_shared<Platform::Render::Shader>("Character/Body", std::vector<std::string>{"_Color"})));
    c.material = bodyObject->template AddComponent<Battle::CharacterBodyMaterial>();
    c.body = bodyObject->template AddComponent<Body>();
    c.body->characterBodyMaterial = c.material;
    // Null when no model was asked for; the tests of a body without a controller rely on this.
    c.body->characterAnimationController = c.animation;
    c.body->navMeshAgentTypeName = "Humanoid";
    // Runs after the default fields are set, so a test can also override those.
    if (prepare) prepare(*c.body);
    // Wakes the body and the model together; the model's root was activated earlier but stayed
    // asleep under its inactive parent.
    bodyObject->SetActive(true);
    c.composition->SetBody(c.body);
    // The load must have ended before the caller gets the flyer, as the tests use the body
    // straight away.
    await(c.composition->LoadBody({}));
    c.input = std::make_unique<Battle::InGameCharacterInput>(c.character);
    c.driver = c.object->template AddComponent<BodyTestDriver>();
    c.driver->body = c.body;
    c.driver->input = c.input.get();
    // The driver is added after the load and starts with moving off.
    c.driver->moving = false;
    return c;
}

// Every action of a killer controller, each named after its field.
inline void KillerFillActions(Battle::KillerCharacterAnimationController& a) {
    // The names given here are what ends up in the action log, so tests compare against these
    // exact strings.
    a.catchAction = RigAction("Catch", 0);
    a.possessionAction = RigAction("Possession", 0);
    a.psychologyAction = RigAction("Psychology", 0);
    a.quietIdleAction = RigAction("QuietIdle", 0);
    a.quietStartAction = RigAction("QuietStart", 0);
    a.quietEndAction = RigAction("QuietEnd", 0);
    a.dyingAction = RigAction("Dying", 0);
    a.idleAction = RigAction("Idle", 0);
    a.damageAction = RigAction("Damage", 0);
    a.skillAction = RigAction("Skill", 0);
    a.poseAction = RigAction("Pose", 0);
}

// There is no dying action in this set: an ImmortalKiller body plays its stun when it dies, and
// the tests expect "Stun" for both calls.
inline void KillerFillImmortalActions(Battle::ImmortalKillerCharacterAnimationController& a) {
    a.psychologyAction = RigAction("Psychology", 0);
    a.idleAction = RigAction("Idle", 0);
    a.riseAction = RigAction("Rise", 0);
    a.fallAction = RigAction("Fall", 0);
    a.meleeAction = RigAction("Melee", 0);
    a.skillAction = RigAction("Skill", 0);
    a.stunAction = RigAction("Stun", 0);
    a.poseAction = RigAction("Pose", 0);
}

// A director of a timeline `seconds` long that holds at its end and does not play by itself.
inline Platform::Timeline::PlayableDirector* KillerMakeTimeline(GameObject* parent, const std::string& name, double seconds) {
    auto timeline = std::make_shared<Platform::Timeline::TimelineAsset>();
    // The timeline has no tracks, so a length based on its content would have nothing to measure;
    // the fixed length supplies it.
    timeline->durationMode = Platform::Timeline::TimelineAsset::DurationMode::FixedLength;
    timeline->fixedDuration = seconds;
    auto* director = GameObject::Create(name, parent->transform())->AddComponent<Platform::Timeline::PlayableDirector>();
    // Set while the parent is still inactive when called from a prepare step, so the director does
    // not start when the body wakes.
    director->playOnAwake = false;
    director->playableAsset = timeline;
    // With Hold the director stays in the playing state on its last frame, and reaching the end
    // raises no stopped event. A stop counted by a test therefore comes from an explicit Stop.
    director->extrapolationMode = Platform::Timeline::DirectorWrapMode::Hold;
    return director;
}

// The stage with possession settings (catch 0.5 s, chain 1 s, release 0.5 s) and two effect
// templates: a catch effect, and a bullet effect whose chain particles sit on a child.
class KillerBodyFixture : public BodyStageFixture {
protected:
    using KillerFlyer = KillerTestFlyer<Battle::KillerCharacterBody, Battle::KillerCharacterAnimationController>;
    using ImmortalFlyer =
        KillerTestFlyer<Battle::ImmortalKillerCharacterBody, Battle::ImmortalKillerCharacterAnimationController>;

    void SetUp() override {
        BodyStageFixture::SetUp();
        // KillerFrames turns these periods into 30, 60 and 30 frames. It adds a half before the
        // cast to round to the nearest frame: 0.33 s is 19.8 frames and gives 20, not 19.
        GameSetting::SetInstance(GameSetting::FromJson(
            R"({"possession": {"catchPeriod": 0.5, "possessionPeriod": 1, "releasePossessionPeriod": 0.5,
                "catchVfx": "Tests/Killer/CatchVfx", "bulletVfx": "Tests/Killer/BulletVfx"}})",
            "GameSetting"));
        Platform::Assets::TemplateRegistry::Register(KillerCatchVfxAddress, [] {
            auto root = GameObject::CreateTemplate("KillerCatchVfx");
            root->AddComponent<Platform::Effects::ParticleSystem>();
            return root;
        });
        Platform::Assets::TemplateRegistry::Register(KillerBulletVfxAddress, [] {
            auto root = GameObject::CreateTemplate("KillerBulletVfx");
            // The particles sit on a child, so code that looks for the chain on the root alone
            // will not find it.
            auto* chain = GameObject::Create("Chain", root->transform());
            chain->AddComponent<Platform::Effects::ParticleSystem>();
            chain->AddComponent<Battle::ChainParticle>();
            return root;
        });
    }

    void TearDown() override {
        // The templates and settings go before the base fixture is torn down, in reverse of SetUp.
        // Left in place, they would carry over into the next test.
        Platform::Assets::TemplateRegistry::Unregister(KillerCatchVfxAddress);
        Platform::Assets::TemplateRegistry::Unregister(KillerBulletVfxAddress);
        GameSetting::SetInstance(nullptr);
        BodyStageFixture::TearDown();
    }

    // Gives the lambdas below, and tests that call KillerMakeFlyer themselves, one void function
    // that takes over the task and runs it to its end.
    void AwaitLoad(Platform::Async::Task<> task) { Await(std::move(task)); }

    KillerFlyer MakeKiller(const Vector3& position = {0, 1, 0},
                           const std::function<void(Battle::KillerCharacterBody&)>& prepare = {}, bool withModel = true) {
        // Left empty when no model is wanted; KillerMakeFlyer tests the function itself and skips
        // the whole model if it is empty.
        std::function<void(Battle::KillerCharacterAnimationController&)> model;
        if (withModel) model = KillerFillActions;
        return KillerMakeFlyer<Battle::KillerCharacterBody, Battle::KillerCharacterAnimationController>(
            position, MasterData::InGameCharacterRole::Killer, model, prepare,
            [this](Platform::Async::Task<> task) { AwaitLoad(std::move(task)); });
    }

    // Works as MakeKiller does, with the role, body, controller and action set of the other kind.
    ImmortalFlyer MakeImmortalKiller(const Vector3& position = {0, 1, 0},
                                     const std::function<void(Battle::ImmortalKillerCharacterBody&)>& prepare = {},
                                     bool withModel = true) {
        std::function<void(Battle::ImmortalKillerCharacterAnimationController&)> model;
        if (withModel) model = KillerFillImmortalActions;
        return KillerMakeFlyer<Battle::ImmortalKillerCharacterBody, Battle::ImmortalKillerCharacterAnimationController>(
            position, MasterData::InGameCharacterRole::ImmortalKiller, model, prepare,
            [this](Platform::Async::Task<> task) { AwaitLoad(std::move(task)); });
    }

    // A possessed mob's stand-in: an object with a locator whose centre node is 1 above it, with
    // scale (2, 2, 2), or a bare object without one.
    Battle::AbstractCharacterBody* MakeTarget(const Vector3& position, bool withLocator) {
        // Both variants are a full killer character without a model; the flag only decides whether
        // a locator is added.
        auto target = MakeKiller(position, {}, false);
        if (withLocator) {
            auto* locator = target.body->gameObject()->AddComponent<Battle::VisualEffectLocator>();
            auto* center = GameObject::Create("Center", target.body->transform())->transform();
            // The offset is local to the body: with the body at (3, 1, 0), unturned and unscaled,
            // the centre lies at (3, 2, 0).
            center->SetLocalPosition({0, 1, 0});
            locator->centerNode = center;
            locator->vfxScale = {2, 2, 2};
            target.body->vfxLocator = locator;
        }
        return target.body;
    }

    // The live (not being destroyed) object of that name.
    static GameObject* KillerFindLive(const std::string& name) {
        // An object whose destruction was requested can still be in the engine's list, so it is
        // skipped; otherwise a finished effect would look alive. The first match wins when several
        // copies exist, and null means there is none.
        for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
            if (go->name() == name && !go->IsDestroyRequested()) return go;
        return nullptr;
    }
    // Spawned copies carry the template's name with "(Clone)" added, so these lookups depend on
    // the names given to the templates in SetUp.
    static GameObject* CatchEffect() { return KillerFindLive("KillerCatchVfx(Clone)"); }
    static GameObject* BulletEffect() { return KillerFindLive("KillerBulletVfx(Clone)"); }
    // Frames of 1/60 s for a span of seconds.
    static int KillerFrames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
};

}  // namespace Orvik::Testing
