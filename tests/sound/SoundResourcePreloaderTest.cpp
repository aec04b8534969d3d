/*
 * Tests that a preloader registers the sheets of its stored records and references with the sound
 * root, and gives back exactly its own registrations when destroyed. Each test fills a preloader's
 * lists, lets frames run, and compares the root's loaded assets with the reference counts in the
 * cue sheet registry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/audio/CueSheet.h"
#include "platform/audio/CueSheetRegistry.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "src/sound/SoundResourcePreloader.h"
#include "src/sound/SoundRoot.h"
#include "src/sound/SoundSource.h"
#include "tests/sound/SoundFixture.h"

namespace Orvik::Sound {
namespace {

using Platform::Assets::AssetReference;
using Platform::Audio::CueSheetRegistry;

class SoundResourcePreloaderTest : public Testing::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // The root is created and given a frame before any preloader exists, as the sheets are
        // registered with it.
        root = CreateRoot();
        RunFrames(1);
    }
    // Returned with empty lists; tests fill them before they run the next frame.
    SoundResourcePreloader* NewPreloader() {
        return Platform::Core::GameObject::Create("Preloader")->AddComponent<SoundResourcePreloader>();
    }
    SoundRoot* root = nullptr;
};

TEST_F(SoundResourcePreloaderTest, PreloadsEachStoredReferenceOnceAndGivesAllBackWhenDestroyed) {
    auto* preloader = NewPreloader();
    auto click = Master("SE", 1, "Click");
    preloader->soundMasters = {click, click, Master("SE", 2, "Cancel")};
    // "Nowhere" is not in the catalog, so its load fails. That leaves three good entries, two for
    // "SE" and one for "BGM", and one empty entry in last place.
    preloader->acbAssetReferences = {AssetReference(SheetAddress("BGM")), AssetReference("Sound/Nowhere.acb")};
    Platform::Core::LogCapture log;
    ASSERT_TRUE(RunUntil([&] { return root->LoadedAssets().size() == 3; }, 300));
    // Waits on after the third asset, so that the failed load is settled and a surplus
    // registration would show.
    RunSeconds(0.5);
    ASSERT_EQ(preloader->Acbs().size(), 4u) << "the same record once; two records of one sheet twice; a failed load as an empty entry";
    EXPECT_FALSE(preloader->Acbs()[3]);
    EXPECT_TRUE(log.Contains("[TaskQueue] Error: "));
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("SE"), 2);
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("BGM"), 1);

    // A source using a preloaded sheet adds its own reference without the hold of a new sheet.
    ASSERT_TRUE(RunUntil([&] { return CueSheetRegistry::IsLoaded("SE"); }, 10));
    auto* source = Platform::Core::GameObject::Create("Button")->AddComponent<SoundSource>();
    source->layer = SoundLayer("Ui");
    const int start = Platform::Core::Time::frameCount();
    // "Step" itself was not preloaded, but its sheet was, and that is what counts.
    source->Load(Master("SE", 3, "Step"));
    ASSERT_TRUE(RunUntil([&] { return source->Loaded(); }, 60));
    // Well below the 12 frames or more for which a new sheet holds the queue.
    EXPECT_LE(Platform::Core::Time::frameCount() - start, 6);

    // "SE" stands at 3 here, two from the preloader and one from the source, and must fall to 1;
    // "BGM" falls from 1 to 0.
    Platform::Core::Object::Destroy(preloader->gameObject());
    RunFrames(2);
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("SE"), 1) << "the source's own registration stays";
    EXPECT_FALSE(CueSheetRegistry::IsLoaded("BGM"));
}

TEST_F(SoundResourcePreloaderTest, APreloaderThatGoesEarlyLeavesNothingRegistered) {
    // The destruction falls at different stages, from before the first frame to well into the
    // work. Two new sheets hold the queue for at least 12 frames each, so even 14 frames do not
    // finish both.
    for (int framesBeforeDestroy : {0, 1, 4, 14}) {
        SCOPED_TRACE(framesBeforeDestroy);
        auto* preloader = NewPreloader();
        preloader->soundMasters = {Master("Voice", 1, "Hello"), Master("Jingle", 1, "Win")};
        RunFrames(framesBeforeDestroy);
        Platform::Core::Object::Destroy(preloader->gameObject());
        // Long enough for work still under way to end, so a registration that arrives late would
        // be seen.
        RunSeconds(1);
        EXPECT_EQ(CueSheetRegistry::ReferenceCount("Voice"), 0);
        EXPECT_EQ(CueSheetRegistry::ReferenceCount("Jingle"), 0);
        EXPECT_TRUE(root->LoadedAssets().empty());
    }
}

}  // namespace
}  // namespace Orvik::Sound
