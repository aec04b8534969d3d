/*
 * Exercises factories and lazies that load a template, instantiate it and inject the result. SetUp
 * writes a catalog of three addresses and registers builders for two of them; Bound then puts a
 * factory or lazy for one address into the test's container, and Await runs frames until its task
 * is done. Screen records what injection gave it, while a weak pointer to the template shows when
 * the last handle has gone. The registry and the Addressables settings are static, so TearDown has
 * to reset them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/async/CancellationToken.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Installer.h"
#include "src/injection/InjectionExtension.h"
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik {
namespace {

using Platform::Assets::AssetReference;
using Platform::Assets::TemplateRegistry;
using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::Ref;

struct ScreenArg {
    std::string name;
};

// Bound by an installer on the screen's template, from the screen's argument.
struct Greeting {
    std::string text;
};

// The screen a template carries: remembers what injection gave it.
class Screen : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    std::shared_ptr<ScreenArg> arg;
    std::shared_ptr<Greeting> greeting;
    // TryResolve leaves a pointer null when nothing is bound, so the same screen serves creations
    // with and without an argument.
    void Inject(Platform::DI::DiContainer& container) override {
        arg = container.TryResolve<ScreenArg>();
        greeting = container.TryResolve<Greeting>();
    }
};

// Reads the argument while bindings are being installed, so the argument must be bound before the
// installers run. With the name "Rin" the text is "hello Rin"; with no argument it is "hello
// nobody".
class GreetingInstaller : public Platform::DI::MonoInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override {
        auto arg = container.TryResolve<ScreenArg>();
        container.Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{"hello " + (arg ? arg->name : "nobody")})).AsSingle();
    }
};

// The container binds by type, so each mix of factory or lazy, with or without an argument, gets a
// class of its own that inherits the base constructors.
class ScreenFactory : public TemplateAssetReferenceAsyncFactory<Screen> {
public:
    using TemplateAssetReferenceAsyncFactory<Screen>::TemplateAssetReferenceAsyncFactory;
};
class ScreenArgFactory : public TemplateAssetReferenceAsyncFactory<Screen, ScreenArg> {
public:
    using TemplateAssetReferenceAsyncFactory<Screen, ScreenArg>::TemplateAssetReferenceAsyncFactory;
};
class ScreenLazy : public TemplateAssetReferenceAsyncLazy<Screen> {
public:
    using TemplateAssetReferenceAsyncLazy<Screen>::TemplateAssetReferenceAsyncLazy;
};
class ScreenArgLazy : public TemplateAssetReferenceAsyncLazy<Screen, ScreenArg> {
public:
    using TemplateAssetReferenceAsyncLazy<Screen, ScreenArg>::TemplateAssetReferenceAsyncLazy;
};

const char* const kScreen = "Test/Screen.prefab";
const char* const kGreeted = "Test/GreetedScreen.prefab";
const char* const kMissing = "Test/Missing.prefab";  // in the catalog, never buildable

class TemplateFactoryTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        nlohmann::json catalog = {{"catalogId", "InjectionTest"}, {"bundles", nlohmann::json::array()}, {"assets", nlohmann::json::array()}};
        for (const char* address : {kScreen, kGreeted, kMissing})
            catalog["assets"].push_back({{"address", address}, {"type", "GameObject"}});
        // The unnamed stream closes at the end of this statement, so the whole catalog is on disk
        // before Configure is given its folder.
        std::ofstream(std::filesystem::path(dir_.path()) / "AddressableCatalog.json") << catalog.dump();
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = dir_.path();
        // Keeping the cache in the temporary folder stops one test's files from reaching another.
        settings.cacheDirectory = (std::filesystem::path(dir_.path()) / "cache").string();
        Platform::Assets::Addressables::Configure(settings);
        // This builder captures the fixture, so it must be unregistered before the fixture goes
        // away.
        TemplateRegistry::Register(kScreen, [this] {
            ++builds;
            auto root = GameObject::CreateTemplate("Screen");
            root->AddComponent<Screen>();
            // Held weakly, since a strong pointer here would keep the template alive and hide
            // whether its handles were released.
            screenTemplate = root;
            return root;
        });
        TemplateRegistry::Register(kGreeted, [] {
            auto root = GameObject::CreateTemplate("GreetedScreen");
            // The installer sits on a child object, so the tests using this template also cover
            // installers found below the root.
            GameObject::Create("Installers", root->transform())->AddComponent<GreetingInstaller>();
            root->AddComponent<Screen>();
            return root;
        });
    }
    void TearDown() override {
        // Disposed while the engine is still up, so the loaders can destroy what they made. After
        // the disposal test this is a second call, which the container has to accept.
        container.Dispose();
        EngineFixture::TearDown();
        TemplateRegistry::Unregister(kScreen);
        TemplateRegistry::Unregister(kGreeted);
        Platform::Assets::Addressables::Configure({});
    }

    // A factory or lazy over its own loader, bound in the test's container as an installer does.
    template <class T>
    std::shared_ptr<T> Bound(const char* address = kScreen) {
        // A fresh loader for each call keeps the handles of one factory or lazy apart from those
        // of another.
        auto made = std::make_shared<T>(std::make_shared<AssetLoader>(), AssetReference(address));
        // Chosen at compile time: types derived from the factory base take the factory binding and
        // the rest take the lazy one.
        if constexpr (std::derived_from<T, TemplateAssetReferenceAsyncFactory<>>)
            InjectionExtension::BindTemplateAssetReferenceFactoryInstance(container, made).AsSingle();
        else
            InjectionExtension::BindTemplateAssetReferenceLazyInstance(container, made).AsSingle();
        // Resolved rather than returning the object just made, so the tests also go through the
        // binding.
        return container.Resolve<T>();
    }

    // Gives up waiting after 300 frames with a failed expectation. GetResult rethrows a task's
    // error, so tasks expected to fail are waited for with Done instead.
    template <class T>
    T Await(Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 300));
        return task.GetResult();
    }
    bool Done(const Task<Screen*>& task) { return RunUntil([&] { return task.IsCompleted(); }, 300); }

    Testing::TempDir dir_;
    Platform::DI::DiContainer container;
    int builds = 0;
    std::weak_ptr<GameObject> screenTemplate;  // alive while some handle holds it
};

TEST_F(TemplateFactoryTest, TwoGetsInOneFrameShareOneObject) {
    auto lazy = Bound<ScreenLazy>();
    EXPECT_FALSE(lazy->IsLoading());
    auto first = lazy->Get();
    // Asked for before any frame has run, so this call has to join the load in progress instead of
    // starting its own.
    auto second = lazy->Get();
    EXPECT_TRUE(lazy->IsLoading());
    Screen* a = Await(first);
    EXPECT_FALSE(lazy->IsLoading()) << "held, no longer loading";
    Screen* b = Await(second);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Await(lazy->Get()), a);
    // One object means one instance: a template built by CreateTemplate is not counted in this
    // list.
    EXPECT_EQ(engine->AllGameObjects().size(), 1u);
}

TEST_F(TemplateFactoryTest, AHeldObjectDestroyedElsewhereIsForgotten) {
    auto lazy = Bound<ScreenLazy>();
    Ref<Screen> first(Await(lazy->Get()));
    Platform::Core::Object::Destroy(first->gameObject());
    // Destruction takes effect with the frame; the next Get must then notice that its held object
    // is gone and make another.
    RunFrames(1);
    Screen* second = Await(lazy->Get());
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first);
    EXPECT_EQ(engine->AllGameObjects().size(), 1u);
}

TEST_F(TemplateFactoryTest, AnArgumentReachesALazyOnlyWhenItMakesTheObject) {
    auto lazy = Bound<ScreenArgLazy>();
    Screen* screen = Await(lazy->Get(ScreenArg{"first"}));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->arg);
    EXPECT_EQ(screen->arg->name, "first");
    // The object already exists, so "second" is dropped and the screen keeps "first".
    EXPECT_EQ(Await(lazy->Get(ScreenArg{"second"})), screen);
    EXPECT_EQ(screen->arg->name, "first");
    EXPECT_FALSE(container.HasBinding<ScreenArg>()) << "the argument never stays in the shared container";
    // Releasing makes the lazy forget its object, so the next Get creates one and its argument
    // counts again.
    lazy->Release();
    RunFrames(1);
    Screen* again = Await(lazy->Get(ScreenArg{"third"}));
    ASSERT_TRUE(again && again->arg);
    EXPECT_EQ(again->arg->name, "third");
}

TEST_F(TemplateFactoryTest, DestroyingOneCreatedObjectGivesBackOnlyItsOwnHandle) {
    auto factory = Bound<ScreenFactory>();
    Ref<Screen> a(Await(factory->Create()));
    Ref<Screen> b(Await(factory->Create()));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    Platform::Core::Object::Destroy(a->gameObject());
    RunFrames(1);
    EXPECT_TRUE(b);
    // Two creations took two handles. Destroying the first object gives one back, so the template
    // lives on until the second object is released below.
    EXPECT_FALSE(screenTemplate.expired()) << "the other object's handle still holds the template";
    factory->Release(b.get());
    RunFrames(1);
    EXPECT_FALSE(b);
    EXPECT_TRUE(screenTemplate.expired());
}

TEST_F(TemplateFactoryTest, OverlappingCreationsEachKeepTheirOwnArgument) {
    auto factory = Bound<ScreenArgFactory>();
    auto first = factory->Create(ScreenArg{"A"});
    // Started before the first creation has finished. If arguments passed through the shared
    // container, "A" and "B" would meet there and one screen could receive the other's.
    auto second = factory->Create(ScreenArg{"B"});
    Screen* a = Await(first);
    Screen* b = Await(second);
    ASSERT_TRUE(a && a->arg && b && b->arg);
    EXPECT_EQ(a->arg->name, "A");
    EXPECT_EQ(b->arg->name, "B");
    EXPECT_FALSE(container.HasBinding<ScreenArg>());
}

TEST_F(TemplateFactoryTest, InstallersOnTheTemplateSeeTheArgument) {
    auto factory = Bound<ScreenArgFactory>(kGreeted);
    Screen* screen = Await(factory->Create(ScreenArg{"Rin"}));
    ASSERT_TRUE(screen && screen->greeting);
    EXPECT_EQ(screen->greeting->text, "hello Rin");
    EXPECT_FALSE(container.HasBinding<Greeting>()) << "the installer bound into the object's own container";
}

TEST_F(TemplateFactoryTest, ReleaseWhileLoadingLeavesTheWaitersEmptyAndTheStarterHolding) {
    auto lazy = Bound<ScreenLazy>();
    auto starter = lazy->Get();
    auto waiter = lazy->Get();
    lazy->Release();
    // Release resets the loading state at once, although the starter's task is still running.
    EXPECT_FALSE(lazy->IsLoading());
    Screen* made = Await(starter);
    // The waiter completes with null rather than an error, while the starter still gets its
    // object.
    EXPECT_EQ(Await(waiter), nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Await(lazy->Get()), made) << "the lazy holds what the starter received";
    EXPECT_EQ(engine->AllGameObjects().size(), 1u);
}

TEST_F(TemplateFactoryTest, AFailedInstantiationReachesItsStarterAndTheNextGetTriesAgain) {
    auto lazy = Bound<ScreenLazy>(kMissing);
    auto failed = lazy->Get();
    // Waited for with Done, because Await would rethrow the fault inside the test.
    ASSERT_TRUE(Done(failed));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(lazy->IsLoading());
    // The failed attempt must not be remembered: with a builder now registered for the same
    // address, the same lazy succeeds.
    TemplateRegistry::Register(kMissing, [] {
        auto root = GameObject::CreateTemplate("Found");
        root->AddComponent<Screen>();
        return root;
    });
    EXPECT_NE(Await(lazy->Get()), nullptr);
    // TearDown does not know this address, so the test removes its builder itself.
    TemplateRegistry::Unregister(kMissing);
}

TEST_F(TemplateFactoryTest, DisposingEndsWaitsDestroysWhatWasMadeAndRefusesMore) {
    auto factory = Bound<ScreenFactory>();
    auto lazy = Bound<ScreenLazy>();
    Ref<Screen> made(Await(factory->Create()));
    auto starter = lazy->Get();
    auto waiter = lazy->Get();
    // At this point one object is finished and another is still loading with a starter and a
    // waiter, so disposal meets both states at once.
    container.Dispose();  // the scope ends: the container disposes both
    ASSERT_TRUE(Done(waiter));
    EXPECT_THROW(waiter.GetResult(), Platform::Async::OperationCanceledException);
    // The starter only has to finish; whether it ends with a value or an error is left open.
    ASSERT_TRUE(Done(starter));
    RunFrames(1);
    EXPECT_FALSE(made) << "the disposed loader destroyed what it made";
    // Opened after the disposal, so the message found below comes from the late creation.
    Platform::Core::LogCapture log;
    // The local shared pointer keeps the factory alive past the container, so it can still be
    // called and has to refuse.
    auto late = factory->Create();
    ASSERT_TRUE(Done(late));
    EXPECT_TRUE(late.IsFaulted());
    EXPECT_TRUE(log.Contains("AssetLoader is disposed"));
    EXPECT_TRUE(engine->AllGameObjects().empty());
}

TEST_F(TemplateFactoryTest, ALazyValueOfATemplateIsMadeOnceOnFirstUse) {
    auto loader = std::make_shared<AssetLoader>();
    InjectionExtension::FromTemplateAssetReference<Screen>(container.Bind<AsyncLazy<Screen>>(), container, loader,
                                                           AssetReference(kScreen))
        .AsSingle();
    auto value = container.Resolve<AsyncLazy<Screen>>();
    // Gives an eager build two frames to show itself before the count is checked.
    RunFrames(2);
    EXPECT_EQ(builds, 0) << "nothing is made before the first use";
    // Both values are requested before a frame runs, so the single build also covers overlapping
    // first uses.
    auto first = value->Value();
    auto second = value->Value();
    EXPECT_EQ(Await(first), Await(second));
    EXPECT_EQ(builds, 1);
    // This loader was made by the test, not by Bound, so the test disposes it itself.
    loader->Dispose();
}

}  // namespace
}  // namespace Orvik
