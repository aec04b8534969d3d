/*
 * Checks that a loader gives back everything it took: asset handles, instantiated objects and the
 * template behind them. The fixture registers a template builder that counts its calls and keeps
 * only a weak pointer to the result, so the tests can see when the last handle is gone. Further
 * tests dispose the loader or destroy a parent while a load is still pending, and expect a null
 * result with no object left in the scene.
 */
#include <gtest/gtest.h>

#include "platform/assets/TemplateRegistry.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Debug.h"
#include "src/addressable/AddressableExtension.h"
#include "src/addressable/AssetDownloadModule.h"
#include "src/addressable/AssetLoader.h"
#include "src/addressable/ObjectDisposedException.h"
#include "tests/addressable/RemoteContentFixture.h"

namespace Orvik {
namespace {

using Platform::Assets::AssetReference;
using Platform::Assets::TemplateRegistry;
using Platform::Assets::TextAsset;
using Platform::Core::GameObject;
using Platform::Core::LogCapture;
using Platform::Core::LogType;
using Platform::Core::Ref;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

// Ties the registered panel template to the references made in the tests, so loading by key and by
// reference reach the same template.
const std::string kPanelGuid = "0000000000000000000000000000aaaa";

class AssetLoaderTest : public Testing::RemoteContentFixture {
protected:
    void SetUp() override {
        RemoteContentFixture::SetUp();
        AddLocalAsset("Data/Hello.txt", "hello");
        AddBundle("news", {{"Remote/News", "news"}});
        AddTemplate("UI/Panel.prefab", kPanelGuid);
        TemplateRegistry::Register("UI/Panel.prefab", [this] {
            ++builds_;
            auto panel = GameObject::CreateTemplate("Panel");
            // The member is weak, so it does not keep the template alive and expires with the last
            // handle.
            built_ = panel;
            return panel;
        });
        InstallCatalog();
    }
    void TearDown() override {
        // The builder captures this fixture, so it must not stay registered after the fixture is
        // gone.
        TemplateRegistry::Unregister("UI/Panel.prefab");
        RemoteContentFixture::TearDown();
    }

    int builds_ = 0;
    std::weak_ptr<GameObject> built_;  // the template, alive while some handle holds it
};

TEST_F(AssetLoaderTest, LoadsAndGivesBackByHandle) {
    AssetLoader loader;
    auto first = Await(loader.LoadAsync<TextAsset>("Data/Hello.txt"));
    auto second = Await(loader.LoadAsync<TextAsset>("Data/Hello.txt"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text(), "hello");
    EXPECT_EQ(first, second);  // one asset, two handles

    // The test drops its own strong pointers, so from here on only the loader's handles keep the
    // asset alive.
    std::weak_ptr<TextAsset> asset = first;
    first.reset();
    second.reset();
    auto unrelated = std::make_shared<TextAsset>("x");
    loader.Release(unrelated);  // never loaded here: nothing happens
    // The pointer from lock() lives until the end of this statement, so it does not affect the
    // check that follows. Each Release gives back one handle: two loads need two releases.
    loader.Release(asset.lock());
    EXPECT_FALSE(asset.expired()) << "the second handle still holds it";
    loader.Release(asset.lock());
    EXPECT_TRUE(asset.expired());
}

TEST_F(AssetLoaderTest, ARemoteAssetIsDownloadedThroughTheSharedModuleFirst) {
    AssetLoader loader;
    auto news = Await(loader.LoadAsync<TextAsset>("Remote/News"));
    ASSERT_TRUE(news);
    EXPECT_EQ(news->text(), "news");
    // Nothing is left to download, which shows that the load fetched the bundle through the module
    // that all loaders share.
    EXPECT_FALSE(Await(AssetLoader::DownloadModule().IsDownloadRequired("Remote/News")));
}

TEST_F(AssetLoaderTest, FailedLoadsAnswerNullAndFailedSizeQueriesReachTheCaller) {
    AssetLoader loader;
    // The key exists but holds a text asset, so the load itself fails and answers null.
    EXPECT_EQ(Await(loader.LoadAsync<GameObject>("Data/Hello.txt")), nullptr);  // another type

    LogCapture log;
    // An unknown key already fails in the size query that comes before the load, and that error
    // reaches the caller as a faulted task.
    auto unknown = loader.LoadAsync<TextAsset>("Nothing/Here");
    ASSERT_TRUE(RunUntil([&] { return unknown.IsCompleted(); }, 1000));
    EXPECT_TRUE(unknown.IsFaulted());
    EXPECT_TRUE(log.Contains(LogType::Error, "GetDownloadSizeAsync Failed\n No asset or label for key \"Nothing/Here\""));
}

TEST_F(AssetLoaderTest, ADisposedLoaderLoadsNothing) {
    AssetLoader loader;
    loader.Dispose();
    // A second Dispose must be harmless. The log capture starts after both, so the two messages
    // counted below come from the two refused calls.
    loader.Dispose();
    LogCapture log;

    EXPECT_EQ(Await(loader.LoadAsync<TextAsset>("Data/Hello.txt")), nullptr);
    EXPECT_EQ(Await(loader.InstantiateByRuntimeKeyAsync("UI/Panel.prefab")), nullptr);
    EXPECT_EQ(log.Count("AssetLoader is disposed"), 2);
    EXPECT_EQ(builds_, 0);
    // Loads answer null on a disposed loader, but downloads throw.
    EXPECT_THROW(Await(loader.Download("Remote/News")), ObjectDisposedException);
    EXPECT_THROW(Await(loader.DownloadByTag("Remote")), ObjectDisposedException);
}

TEST_F(AssetLoaderTest, DisposingWhileALoadWaitsLeavesNothingBehind) {
    auto loader = std::make_unique<AssetLoader>();
    LogCapture log;
    auto load = loader->LoadAsync<TextAsset>("Remote/News");   // downloads first
    auto make = loader->InstantiateByRuntimeKeyAsync("UI/Panel.prefab");
    // Both calls are still pending here, so they meet the disposed loader only when they resume.
    loader->Dispose();

    EXPECT_EQ(Await(load), nullptr);
    EXPECT_EQ(Await(make), nullptr);
    EXPECT_GE(log.Count("AssetLoader is disposed"), 1);
    // One frame lets a delayed destruction take effect before the scene is checked.
    RunFrames(1);
    EXPECT_TRUE(engine->AllGameObjects().empty());
    EXPECT_TRUE(built_.expired());
}

TEST_F(AssetLoaderTest, InstantiatesInEveryPlacement) {
    AssetLoader loader;
    auto* parent = GameObject::Create("Parent");
    // The raised parent separates world from local placement: a position taken as local would come
    // out 10 higher.
    parent->transform()->SetPosition({0, 10, 0});

    auto* plain = Await(loader.InstantiateByRuntimeKeyAsync("UI/Panel.prefab"));
    auto* placed = Await(loader.InstantiateByRuntimeKeyAsync("UI/Panel.prefab", {1, 2, 3}, Quaternion::identity(), parent->transform()));
    auto* byReference = Await(loader.InstantiateAsync(AssetReference(kPanelGuid), {4, 5, 6}, Quaternion::identity(), parent->transform()));
    auto* keepWorld = Await(loader.InstantiateAsync(AssetReference(kPanelGuid), parent->transform(), true));
    auto* localPlace = Await(loader.InstantiateAsync(AssetReference(kPanelGuid), parent->transform(), false));

    ASSERT_TRUE(plain && placed && byReference && keepWorld && localPlace);
    EXPECT_EQ(plain->transform()->parent(), nullptr);
    EXPECT_EQ(placed->transform()->position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(byReference->transform()->position(), (Vector3{4, 5, 6}));
    // Keeping the world position leaves the object at the origin. Without it the zero position
    // counts as local to the parent, which gives a height of 10.
    EXPECT_EQ(keepWorld->transform()->position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(localPlace->transform()->position(), (Vector3{0, 10, 0}));
    EXPECT_EQ(keepWorld->transform()->parent(), parent->transform());
    // Five objects by key and by reference share one template, so the builder ran once.
    EXPECT_EQ(builds_, 1);
}

TEST_F(AssetLoaderTest, DestroyAndReleaseGiveInstancesBack) {
    AssetLoader loader;
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> mine(Await(loader.InstantiateByRuntimeKeyAsync("UI/Panel.prefab")));
    Ref<GameObject> destroyedElsewhere(Await(loader.InstantiateByRuntimeKeyAsync("UI/Panel.prefab")));
    Ref<GameObject> stranger(GameObject::Create("Stranger"));

    loader.Destroy(stranger.get());  // not the loader's: only destroyed
    Platform::Core::Object::Destroy(destroyedElsewhere.get());
    RunFrames(1);
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(destroyedElsewhere);
    // Destroying the object behind the loader's back does not give back its handle, so the
    // template is still alive.
    EXPECT_FALSE(built_.expired());

    loader.Release();  // destroys its live object and gives back both handles
    RunFrames(1);
    EXPECT_FALSE(mine);
    EXPECT_TRUE(built_.expired());

    // Usable again, as new.
    Ref<GameObject> again(Await(loader.InstantiateByRuntimeKeyAsync("UI/Panel.prefab")));
    EXPECT_TRUE(again);
    // The template was freed by Release, so the new object needs a second build.
    EXPECT_EQ(builds_, 2);
    loader.Destroy(again.get());
    RunFrames(1);
    EXPECT_FALSE(again);
    EXPECT_TRUE(built_.expired());
}

TEST_F(AssetLoaderTest, DisposingDestroysWhatTheLoaderMade) {
    // Declared outside the inner scope, so it can still be checked after the loader's destructor
    // has run.
    Ref<GameObject> made;
    {
        AssetLoader loader;
        made = Await(loader.InstantiateByRuntimeKeyAsync("UI/Panel.prefab"));
        ASSERT_TRUE(made);
    }
    RunFrames(1);
    EXPECT_FALSE(made);
}

TEST_F(AssetLoaderTest, AParentDestroyedDuringTheDownloadGivesNoObject) {
    AssetLoader loader;
    auto* parent = GameObject::Create("Parent");
    auto make = loader.InstantiateByRuntimeKeyAsync("UI/Panel.prefab", {0, 0, 0}, Quaternion::identity(), parent->transform());
    // Destroyed at once and without running a frame, so the parent is gone before the pending call
    // can attach to it. The empty scene below shows that no object was left without a parent.
    Platform::Core::Object::DestroyImmediate(parent);
    EXPECT_EQ(Await(make), nullptr);
    EXPECT_TRUE(engine->AllGameObjects().empty());
}

TEST(AddressableExtensionTest, HasReference) {
    EXPECT_TRUE(AddressableExtension::HasReference(AssetReference(kPanelGuid)));
    // Both an empty reference and a null one count as having no reference.
    EXPECT_FALSE(AddressableExtension::HasReference(AssetReference()));
    EXPECT_FALSE(AddressableExtension::HasReference(nullptr));
}

}  // namespace
}  // namespace Orvik
