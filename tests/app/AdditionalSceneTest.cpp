/*
 * Drives the host of background scenes through loads, unloads, clears and a failed load, and after
 * these compares the scene shown, the key history and the state of the 3-D overlay. The first test
 * goes through loader components placed in the main scene, the others call the host or the App
 * directly. Each test starts from a booted shell with two background scenes and one home scene
 * registered. The history runs from oldest to newest key, and its last entry is the one on screen.
 */
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "src/app/AdditionalScene.h"
#include "src/app/App.h"
#include "src/ui/LoadingBarrier.h"
#include "src/ui/LoadingBarrier3D.h"
#include "tests/app/AppFixture.h"

using namespace Orvik;
using Orvik::Testing::TestSceneSpec;

namespace {

class AdditionalSceneTest : public Orvik::Testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // A background needs no scene root, so its builder stops after the scene context. All
        // three scenes are added before Boot, while the catalog is still rewritten to list them.
        x = AddScene("BackgroundX", TestSceneSpec{.withRoot = false});
        y = AddScene("BackgroundY", TestSceneSpec{.withRoot = false});
        home = AddScene("Home");
        ASSERT_TRUE(Boot());
    }
    AdditionalScene& host() { return *Live<AdditionalScene>().front(); }
    Platform::Core::GameObject* mask() { return Live<UI::LoadingBarrier3D>().front()->mask.get(); }
    std::string Shown() {
        auto* scene = host().CurrentScene();
        return scene ? scene->name() : "";
    }
    // Runs the task to its end; true when the 3-D overlay came up meanwhile.
    bool RunWatchingOverlay(const Platform::Async::Task<>& task) {
        bool shown = false;
        EXPECT_TRUE(RunUntil([&] {
            // Once seen, the overlay stays recorded: it may come up and go down again before the
            // task completes, and a check at the end alone would miss it.
            shown = shown || mask()->activeSelf();
            return task.IsCompleted();
        }));
        return shown;
    }
    bool OverlayDown() {
        // The overlay may still be fading when a task ends, so frames pass before both its object
        // and its barrier are asked.
        Settle(60);
        return !mask()->activeSelf() && !Live<UI::LoadingBarrier3D>().front()->Visible();
    }
    void Run(const Platform::Async::Task<>& task) { ASSERT_TRUE(RunUntilDone(task)); }
    using Keys = std::vector<std::string>;

    std::string x, y, home;
};

TEST_F(AdditionalSceneTest, ClosingAScreenBringsBackTheBackgroundBelowIt) {
    Run(App::LoadMainScene(home));
    // Screens live in the main scene; the background is the active scene while it shows.
    auto* mainScene = CurrentRoot()->transform();
    auto* screenA = Platform::Core::GameObject::Create("ScreenA", mainScene)->AddComponent<AdditionalSceneLoader>();
    // The reference is set after the component is added and still counts, since the load starts in
    // a later frame.
    screenA->sceneAssetReference = Platform::Assets::AssetReference(x);
    ASSERT_TRUE(RunUntil([&] { return Shown() == "BackgroundX"; }));
    auto* screenB = Platform::Core::GameObject::Create("ScreenB", mainScene)->AddComponent<AdditionalSceneLoader>();
    screenB->sceneAssetReference = Platform::Assets::AssetReference(y);
    bool loaded = false;
    screenB->OnLoaded().Subscribe([&](Platform::Reactive::Unit) { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    EXPECT_EQ(Shown(), "BackgroundY");
    EXPECT_EQ(host().History(), (Keys{x, y}));
    bool late = false;
    screenB->OnLoaded().Subscribe([&](Platform::Reactive::Unit) { late = true; });
    EXPECT_TRUE(late) << "a subscriber after the load still hears of it";
    EXPECT_TRUE(app().loadingBarrier->loadingText->text().empty()) << "scenes on the device show no loading text";

    Platform::Core::Object::Destroy(screenB->gameObject());
    ASSERT_TRUE(RunUntil([&] { return Shown() == "BackgroundX"; }));
    // Destroying the screen took its own key out, so {x, y} became {x} and the older background
    // came back.
    EXPECT_EQ(host().History(), (Keys{x}));
    EXPECT_TRUE(OverlayDown());
}

TEST_F(AdditionalSceneTest, UnloadingAKeyOutsideTheHistoryDoesNothing) {
    Run(host().Load(x));
    // The overlay of the load must be gone first, or the watch below would take it for one raised
    // by the unload.
    ASSERT_TRUE(OverlayDown());
    EXPECT_FALSE(RunWatchingOverlay(host().Unload(y)));
    EXPECT_EQ(Shown(), "BackgroundX");
    EXPECT_EQ(host().History(), (Keys{x}));
}

TEST_F(AdditionalSceneTest, UnloadingTheOnlyEntryLeavesNothingShown) {
    Run(host().Load(x));
    EXPECT_TRUE(RunWatchingOverlay(host().Unload(x)));
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(host().History().empty());
    EXPECT_TRUE(OverlayDown());
}

TEST_F(AdditionalSceneTest, ClearingWithNothingShownNeedsNoOverlay) {
    EXPECT_FALSE(RunWatchingOverlay(host().Clear()));
    EXPECT_TRUE(host().History().empty());
}

TEST_F(AdditionalSceneTest, AFailedLoadEndsItsCallersWaitAndTakesTheOverlayDown) {
    Run(host().Load(x));
    // This address was never registered, so the load can't find a scene to build.
    auto failed = host().Load("Test/Unregistered.scene");
    EXPECT_TRUE(RunWatchingOverlay(failed));
    EXPECT_FALSE(failed.IsFaulted()) << "the queue logs the failure";
    EXPECT_TRUE(log->Contains("[TaskQueue] Error: "));
    EXPECT_TRUE(OverlayDown()) << "input is not left blocked";
    // A key whose load failed never stays in the history.
    EXPECT_EQ(host().History(), (Keys{x}));
    Run(host().Load(y));
    EXPECT_EQ(Shown(), "BackgroundY") << "the host goes on";
}

TEST_F(AdditionalSceneTest, UnloadingAnOlderKeyKeepsTheSceneOnScreenAndTakesTheOverlayDown) {
    Run(host().Load(x));
    Run(host().Load(y));
    // The overlay comes up even though the scene on screen stays the same; only the history
    // shrinks, from {x, y} to {y}.
    EXPECT_TRUE(RunWatchingOverlay(host().Unload(x)));
    EXPECT_EQ(Shown(), "BackgroundY");
    EXPECT_EQ(host().History(), (Keys{y}));
    EXPECT_TRUE(OverlayDown());
}

TEST_F(AdditionalSceneTest, AMainSceneChangeClearsIt) {
    // The App's static call feeds the same host, so its history can be read there after the main
    // scene changes.
    Run(App::LoadAdditionalScene(x));
    Run(App::LoadMainScene(home));
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(host().History().empty());
    EXPECT_TRUE(OverlayDown());
}

}  // namespace
