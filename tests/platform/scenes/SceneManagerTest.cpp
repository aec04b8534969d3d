/*
 * Checks how scenes are loaded, activated, unloaded and given their dependencies. Scenes here are
 * builder functions registered under an address; a load queues the address, and a later frame runs
 * the builder, injects through any SceneContext and then wakes the objects. Probe components note
 * the order of these steps in a shared list and keep the text they were given. The registry is
 * static, so the fixture registers its scenes before a test and removes them afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Installer.h"
#include "platform/scenes/RuntimeHooks.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Scenes;
using Platform::Core::GameObject;
using Platform::Core::Scene;

namespace {

// Shared by all probes, because the builders create them out of the test's reach. SetUp clears it,
// so its content belongs to the current test.
std::vector<std::string> events;

// Records whether it was injected before it awoke, and what it was given.
class Probe : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    void Inject(Platform::DI::DiContainer& container) override {
        // Asked at the moment of injection. The flag stays false both when injection came too late
        // and when it never came.
        injectedBeforeAwake = !HasAwoken();
        // Copies the bound text. If no container up the chain binds a string, given stays empty.
        if (auto text = container.TryResolve<std::string>()) given = *text;
    }
    bool injectedBeforeAwake = false;
    std::string given;

protected:
    void Awake() override { events.push_back("Awake " + gameObject()->name()); }
};

class TextInstaller : public Platform::DI::MonoInstaller {
public:
    std::string text;
    // Reads text when the bindings are installed, not when the component is added, so a builder
    // may set it in between. The container gets its own copy, and a later change of text does not
    // reach it.
    void InstallBindings(Platform::DI::DiContainer& container) override {
        container.Bind<std::string>().FromInstance(std::make_shared<std::string>(text)).AsSingle();
    }
};

// The body of a test scene: a probe, and if wanted a context with an optional installer. Objects
// created here belong to the scene being loaded. Without a context nothing injects the probe; with
// an empty text the context has no binding of its own and can only pass on what its parents have.
void Build(const std::string& name, bool withContext, bool applicationContext, const std::string& text = "") {
    auto* probe = GameObject::Create(name)->AddComponent<Probe>();
    (void)probe;
    if (!withContext) return;
    auto* context = GameObject::Create("Context")->AddComponent<SceneContext>();
    context->isApplicationContext = applicationContext;
    if (!text.empty()) {
        auto* installer = GameObject::Create("Installer")->AddComponent<TextInstaller>();
        installer->text = text;
        // The context runs only the installers on this list; having one in the scene is not
        // enough.
        context->monoInstallers.emplace_back(installer);
    }
}

class SceneManagerTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        events.clear();
        // The trailing 0 is the build index, which lets this scene also be loaded by number. The
        // others are reached by address only.
        SceneRegistry::Register("Test/A.scene", [] { Build("A", false, false); }, 0);
        SceneRegistry::Register("Test/B.scene", [] { Build("B", false, false); });
        SceneRegistry::Register("Test/App.scene", [] { Build("AppProbe", true, true, "from the application"); });
        SceneRegistry::Register("Test/Child.scene", [] { Build("ChildProbe", true, false); });
        SceneRegistry::Register("Test/Broken.scene", [] { throw std::runtime_error("broken builder"); });
    }
    // Unregisters while the engine still exists, then lets the base take it down. A scene that a
    // test registers itself is not on this list and has to be removed by that test.
    void TearDown() override {
        for (auto* address : {"Test/A.scene", "Test/B.scene", "Test/App.scene", "Test/Child.scene", "Test/Broken.scene"})
            SceneRegistry::Unregister(address);
        EngineFixture::TearDown();
    }
    // Loads and steps frames until the load is done, five at most. Without parameters it is a
    // single-mode load, which unloads the scenes loaded before. The result is null if the load
    // failed.
    Scene* LoadNow(const std::string& address, LoadSceneParameters parameters = {}) {
        auto op = SceneManager::LoadSceneAsync(address, parameters);
        EXPECT_TRUE(RunUntil([&] { return op->IsDone(); }, 5));
        return op->Result();
    }
};

TEST_F(SceneManagerTest, ALoadFinishesOnALaterFrameNeverInTheCallersFrame) {
    auto op = SceneManager::LoadSceneAsync(0);
    // The call only queues the load: until a frame has run the builder has not been called, so no
    // probe has awoken either.
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(events.empty());
    RunFrames(1);
    ASSERT_TRUE(op->IsDone());
    ASSERT_NE(op->Result(), nullptr);
    EXPECT_EQ(op->Result()->name(), "A");
    EXPECT_EQ(SceneManager::AddressOf(op->Result()), "Test/A.scene");
    EXPECT_EQ(SceneManager::BuildIndexOf(op->Result()), 0);
    EXPECT_EQ(events, std::vector<std::string>{"Awake A"});
}

TEST_F(SceneManagerTest, SingleModeUnloadsEveryOtherSceneAndBecomesActive) {
    Scene* a = LoadNow("Test/A.scene");
    // A Ref turns false once its object is destroyed. It follows the object and not the name, so
    // the new object called A that the later load creates does not revive it.
    Platform::Core::Ref<GameObject> inA(GameObject::Find("A"));
    // The parameters are the mode, whether the scene may activate, and the priority.
    Scene* b = LoadNow("Test/B.scene", {LoadSceneMode::Additive, true, 100});
    EXPECT_EQ(SceneManager::GetActiveScene(), a) << "an additive load leaves the active scene";
    EXPECT_EQ(SceneManager::SceneOf(GameObject::Find("B")), b);
    std::vector<Scene*> unloaded;
    auto subscription = SceneManager::SceneUnloaded().Subscribe([&](Scene* s) { unloaded.push_back(s); });
    // Loading the same address again does not reuse the loaded scene: a is unloaded along with b,
    // in the order they were loaded, and a new Scene takes their place.
    Scene* again = LoadNow("Test/A.scene");
    RunFrames(1);
    EXPECT_EQ(unloaded, (std::vector<Scene*>{a, b}));
    EXPECT_FALSE(inA);
    EXPECT_EQ(SceneManager::LoadedScenes(), std::vector<Scene*>{again});
    EXPECT_EQ(SceneManager::GetActiveScene(), again);
    // The callback writes to the local vector, so the subscription has to end before the test
    // does.
    subscription->Dispose();
}

// All three are queued in the same frame. Child has priority 200 and B has 1, so Child wakes first
// although B was asked for earlier.
TEST_F(SceneManagerTest, HeldBackLoadsWaitAndDueLoadsRunByPriority) {
    auto held = SceneManager::LoadSceneAsync("Test/A.scene", {LoadSceneMode::Additive, false, 100});
    auto low = SceneManager::LoadSceneAsync("Test/B.scene", {LoadSceneMode::Additive, true, 1});
    auto high = SceneManager::LoadSceneAsync("Test/Child.scene", {LoadSceneMode::Additive, true, 200});
    RunFrames(3);
    EXPECT_FALSE(held->IsDone());
    // A load that may not activate stops at 0.9 and does not wake its objects, so A is missing
    // from the events. Allowing activation lets the next frame finish it.
    EXPECT_FLOAT_EQ(held->Progress(), 0.9f);
    EXPECT_EQ(events, (std::vector<std::string>{"Awake ChildProbe", "Awake B"}));
    held->SetAllowSceneActivation(true);
    RunFrames(1);
    EXPECT_TRUE(held->IsDone());
}

TEST_F(SceneManagerTest, FailedLoadsReportTheirReasonAndLeaveNoScene) {
    // The first address has no builder at all, the second has one that throws. Both loads still
    // finish, with a null result and a faulted task, and the number of loaded scenes stays the
    // same.
    for (const char* address : {"Test/Missing.scene", "Test/Broken.scene"}) {
        auto before = SceneManager::LoadedScenes().size();
        auto op = SceneManager::LoadSceneAsync(address, {LoadSceneMode::Additive, true, 100});
        RunFrames(1);
        ASSERT_TRUE(op->IsDone()) << address;
        EXPECT_EQ(op->Result(), nullptr);
        EXPECT_TRUE(op->GetTask().IsFaulted());
        EXPECT_EQ(SceneManager::LoadedScenes().size(), before);
    }
}

TEST_F(SceneManagerTest, SceneContextsInjectBeforeAwakeUnderTheApplicationContainer) {
    LoadNow("Test/App.scene");
    auto* appProbe = GameObject::Find("AppProbe")->GetComponent<Probe>();
    EXPECT_TRUE(appProbe->injectedBeforeAwake);
    EXPECT_EQ(appProbe->given, "from the application");
    ASSERT_NE(SceneContext::ApplicationContainer(), nullptr);
    // Child has a context without any installer, so the text its probe gets can only come from the
    // application's container. The additive mode keeps the application scene loaded beside it.
    LoadNow("Test/Child.scene", {LoadSceneMode::Additive, true, 100});
    EXPECT_EQ(GameObject::Find("ChildProbe")->GetComponent<Probe>()->given, "from the application")
        << "a scene's container resolves upwards to the application context";
    // A single-mode load, so the scene with the application context is unloaded and its container
    // goes too.
    LoadNow("Test/A.scene");
    RunFrames(1);
    EXPECT_EQ(SceneContext::ApplicationContainer(), nullptr) << "the application context went with its scene";
}

TEST_F(SceneManagerTest, AContextNamingAParentResolvesThroughItAndFallsBackOnceItHasGone) {
    LoadNow("Test/App.scene");
    auto* main = GameObject::Create("MainContext")->AddComponent<SceneContext>();
    auto* installer = GameObject::Create("MainInstaller")->AddComponent<TextInstaller>();
    installer->text = "from the main scene";
    main->monoInstallers.emplace_back(installer);
    // This context is created by hand after its scene has loaded, so its container has to be built
    // by an explicit call. The installer's text and the list entry must be in place before it.
    SceneContext::InstallScene(main->gameObject()->scene());
    ASSERT_NE(main->Container(), nullptr);
    // Captured by value in the builder below, which runs twice. The first time get() gives the
    // context; after the context is destroyed it gives null, and the new context has no parent to
    // name.
    Platform::Core::Ref<SceneContext> parent(main);
    SceneRegistry::Register("Test/Beside.scene", [parent] {
        GameObject::Create("BesideProbe")->AddComponent<Probe>();
        GameObject::Create("Context")->AddComponent<SceneContext>()->parentContext = parent.get();
    });
    LoadNow("Test/Beside.scene", {LoadSceneMode::Additive, true, 100});
    EXPECT_EQ(GameObject::Find("BesideProbe")->GetComponent<Probe>()->given, "from the main scene");

    // The destruction takes effect by the next frame, so one is run before the second load.
    Platform::Core::Object::Destroy(main->gameObject());
    RunFrames(1);
    LoadNow("Test/Beside.scene", {LoadSceneMode::Additive, true, 100});
    std::vector<std::string> given;
    // The first Beside scene is still loaded, so there are two probes of this name and Find could
    // return the older. The last one listed is the one just created.
    for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
        if (go->name() == "BesideProbe") given.push_back(go->GetComponent<Probe>()->given);
    EXPECT_EQ(given.back(), "from the application") << "a parent that went leaves the application context";
    SceneRegistry::Unregister("Test/Beside.scene");
}

TEST_F(SceneManagerTest, UnloadFinishesOnALaterFrame) {
    Scene* a = LoadNow("Test/A.scene");
    Scene* b = LoadNow("Test/B.scene", {LoadSceneMode::Additive, true, 100});
    auto unload = SceneManager::UnloadSceneAsync(b);
    // Like a load, an unload is only queued by the call: b still counts as loaded until the next
    // frame.
    EXPECT_TRUE(SceneManager::IsLoaded(b));
    RunFrames(1);
    EXPECT_TRUE(unload.IsCompleted());
    EXPECT_FALSE(SceneManager::IsLoaded(b));
    EXPECT_TRUE(SceneManager::IsLoaded(a));
    EXPECT_TRUE(SceneManager::UnloadSceneAsync(b).IsCompleted()) << "a scene that is not loaded needs nothing";
}

TEST_F(SceneManagerTest, HousekeepingHooksAreCountedAndAnnounced) {
    std::vector<std::string> calls;
    auto subscription = RuntimeHooks::OnCalled().Subscribe([&](const std::string& name) { calls.push_back(name); });
    auto unload = RuntimeHooks::UnloadUnusedAssets();
    RuntimeHooks::Collect();
    RuntimeHooks::UpdateEnvironment();
    // The call is announced and counted at once, but its task completes on a later frame. That is
    // why it is first in the list even though it finishes last.
    EXPECT_FALSE(unload.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(unload.IsCompleted());
    EXPECT_EQ(calls, (std::vector<std::string>{"UnloadUnusedAssets", "Collect", "UpdateEnvironment"}));
    EXPECT_EQ(RuntimeHooks::UnloadUnusedAssetsCount(), 1);
    subscription->Dispose();
}

}  // namespace
