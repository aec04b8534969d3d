/*
 * Tests the dialog that offers watching or broadcasting a stream: what its buttons open, the ways
 * it closes, and its end on a scene change. The fixture puts the two addresses on the backend,
 * starts the application and builds the factory; Open then goes through the same entry point as
 * the home screen's button. Pressed addresses land in the fixture's list instead of a browser, and
 * live references show when the dialog is really destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/ui/CanvasGroup.h"
#include "src/addressable/AssetLoader.h"
#include "src/app/App.h"
#include "src/home/StreamSelectDialogAsyncFactory.h"
#include "src/home/streaming/LiveStreamingEntryPoints.h"
#include "src/home/streaming/StreamSelectDialog.h"
#include "src/home/streaming/StreamSelectDialogTemplates.h"
#include "src/repositories/TitleDataRepository.h"
#include "tests/home/banner/HomeWidgetsFixture.h"

using namespace Orvik;
using namespace Orvik::Home;

namespace {

constexpr const char* LiveStreamingBroadcastUrl = "https://stream.test/broadcast";
constexpr const char* LiveStreamingWatchUrl = "https://stream.test/watch";

class LiveStreamingTest : public Orvik::Home::Testing::HomeWidgetsFixture {
protected:
    void SetUp() override {
        HomeWidgetsFixture::SetUp();
        // Builds a small JSON object with the two addresses as its values. It is stored before
        // Start, so the application finds it in the title data from the beginning.
        SetTitleData("ExternalURLs", std::string(R"({"MirrativBroadcastUrl": ")") + LiveStreamingBroadcastUrl +
                                         R"(", "MirrativWatchUrl": ")" + LiveStreamingWatchUrl + "\"}");
        Start();
        loader = std::make_shared<AssetLoader>();
        factory = std::make_shared<StreamSelectDialogAsyncFactory>(
            loader, Platform::Assets::AssetReference(StreamSelectDialogTemplates::StreamSelectDialogAddress));
        factory->Inject(AppContainer());
    }
    void TearDown() override {
        // The loader is released while the engine is still up, ahead of the shell's teardown.
        loader->Dispose();
        HomeWidgetsFixture::TearDown();
    }
    // Opens the dialog as the home screen's button does; null when it does not come up faded in.
    StreamSelectDialog* Open() {
        // Remembered before the dialog covers it, so a test can check that closing brings back the
        // very same root.
        homeRoot = Top();
        auto opening = LiveStreamingEntryPoints::OpenMirattivUI(factory, AppContainer().Resolve<Repository::TitleDataRepository>());
        EXPECT_TRUE(RunUntilDone(opening));
        if (opening.IsFaulted()) {
            // GetResult rethrows what made the opening fail, which puts the reason into the test's
            // output.
            try { opening.GetResult(); } catch (const std::exception& e) { ADD_FAILURE() << e.what(); }
        }
        // Checked by name before the cast to a dialog, so a failed opening gives null and not the
        // home root.
        if (!DialogOnTop()) return nullptr;
        auto* dialog = Top()->GetComponent<StreamSelectDialog>();
        return RunUntil([&] { return dialog->fader->Visible(); }) ? dialog : nullptr;
    }

    // A prefix test, because the name of an instantiated object can carry a suffix after the
    // template's.
    bool DialogOnTop() { return TopName().rfind("StreamSelectDialog", 0) == 0; }

    std::shared_ptr<AssetLoader> loader;
    std::shared_ptr<StreamSelectDialogAsyncFactory> factory;
    UI::UIRoot* homeRoot = nullptr;
};

TEST_F(LiveStreamingTest, EachChoiceOpensItsAddressOnEveryPressAndTheDialogStays) {
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Stacked().size(), 1u) << "on the modal stack";
    // Pressed twice on purpose: the first press must neither close the dialog nor disable the
    // button.
    Press(dialog->watchButton);
    Press(dialog->watchButton);
    Press(dialog->broadcastButton);
    Settle(30);
    EXPECT_EQ(opened, (std::vector<std::string>{LiveStreamingWatchUrl, LiveStreamingWatchUrl, LiveStreamingBroadcastUrl}));
    EXPECT_TRUE(DialogOnTop());
    EXPECT_TRUE(dialog->fader->Visible());
}

TEST_F(LiveStreamingTest, TheBackKeyClosesItWithTheCloseButtonsFadeAndKeepsHome) {
    struct Case {
        const char* name;
        std::function<void(StreamSelectDialog*)> close;
    };
    // Three ways to close that must look the same: each fades the dialog out and returns to home.
    const Case cases[] = {
        {"close button", [&](StreamSelectDialog* d) { Press(d->closeButton); }},
        {"application's back key", [&](StreamSelectDialog*) { app().Back().Forget(); }},
        {"dialog's back", [&](StreamSelectDialog* d) {
             // OnBack takes the flag by reference and could change it, so it needs a variable that
             // can be checked afterwards.
             bool withSceneTransition = true;
             EXPECT_TRUE(d->OnBack(withSceneTransition).IsCompleted());
             EXPECT_TRUE(withSceneTransition) << "the flag is left as given";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        Platform::Core::Ref<StreamSelectDialog> live(dialog);
        c.close(dialog);
        // Four frames fall inside the fade, so the alpha must lie strictly between 0 and 1. A
        // dialog removed at once would fail the check on the live reference instead.
        RunFrames(4);
        ASSERT_TRUE(live) << "it fades out before it goes";
        const float alpha = dialog->GetComponent<Platform::UI::CanvasGroup>()->alpha();
        EXPECT_LT(alpha, 1.0f);
        EXPECT_GT(alpha, 0.0f);
        // The fade has at most 120 frames, two seconds at 60 a second, to end with the dialog
        // destroyed.
        ASSERT_TRUE(RunUntil([&] { return !live; }, 120));
        Settle(5);
        EXPECT_EQ(Top(), homeRoot);
        EXPECT_EQ(App::Require().CurrentSceneName(), "Home");
    }
    // Checked after all the cases: closing must not open an address.
    EXPECT_TRUE(opened.empty());
}

TEST_F(LiveStreamingTest, AMainSceneChangeDestroysAnOpenDialog) {
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Platform::Core::Ref<StreamSelectDialog> live(dialog);
    // The dialog is not closed first, so its end comes from the scene change alone.
    Go(gacha);
    EXPECT_FALSE(live);
}

}  // namespace
