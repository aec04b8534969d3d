/*
 * Starts and stops the spectating of one registered character and checks that the environment
 * holds at most one watcher, cleans up after a failed start and can start again. The factory is
 * built on a template carrying a probe, so each watcher made from it reports through the probe's
 * static members. Tests call StartWatcher or StopWatcher on the character, run some frames so the
 * queued work can finish, and then read the environment and the counters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "src/battle/world/CharacterWatcher.h"
#include "src/battle/world/CharacterWatcherFactory.h"
#include "src/battle/world/GameEnvironment.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"

namespace {

using namespace Orvik::Testing;
using Orvik::Battle::CharacterWatcher;
using Orvik::Battle::CharacterWatcherFactory;
using Orvik::Battle::GameEnvironment;

// Counts what the environment asks of it; fails its attach when told to.
class EnvironmentWatcherProbe : public CharacterWatcher {
public:
    EnvironmentWatcherProbe() = default;
    EnvironmentWatcherProbe(const EnvironmentWatcherProbe& other) = default;

    // Static because the environment makes the instances from the template and the test has no
    // instance of its own to ask. They outlive a test, so SetUp sets them back.
    static inline int made = 0;
    static inline int released = 0;
    static inline bool failAttach = false;
    // Reads as null once the watcher it refers to is destroyed, which a plain pointer could not
    // tell.
    static inline Platform::Core::Ref<EnvironmentWatcherProbe> last;

    // Counts live watchers made from the template. Putting the probe on the template itself must
    // not count, or the first start would give 2 instead of 1.
    void Awake() override {
        ++made;
        last = this;
    }
    Platform::Async::Task<> Attach(CharacterBehaviour* character) override {
        // This is a plain function and no coroutine, so the exception leaves the call itself and
        // not a task awaited later.
        if (failAttach) throw std::runtime_error("the camera is not there");
        return CharacterWatcher::Attach(character);
    }
    Platform::Async::Task<> Release() override {
        ++released;
        return CharacterWatcher::Release();
    }
};

class EnvironmentWatcherTest : public CharacterBehaviourFixture {
protected:
    void SetUp() override {
        CharacterBehaviourFixture::SetUp();
        // Zeroed before the template exists, so anything its creation did to the counters would
        // show in the tests.
        EnvironmentWatcherProbe::made = EnvironmentWatcherProbe::released = 0;
        EnvironmentWatcherProbe::failAttach = false;
        watcherTemplate = Platform::Core::GameObject::CreateTemplate("Watcher");
        watcherTemplate->AddComponent<EnvironmentWatcherProbe>();
        factory = std::make_unique<CharacterWatcherFactory>(watcherTemplate);
        environment = Platform::Core::GameObject::Create("Environment")->AddComponent<GameEnvironment>();
        // The environment gets a raw pointer; the fixture's unique_ptr keeps the factory alive.
        // There is no repository, as spectating is tested without one.
        environment->Inject(nullptr, factory.get());
        watching = Make(InGameCharacterRole::Survivor, "watching");
        environment->Register(watching);
    }
    void TearDown() override {
        EnvironmentWatcherProbe::failAttach = false;
        CharacterBehaviourFixture::TearDown();
    }
    std::shared_ptr<Platform::Core::GameObject> watcherTemplate;
    std::unique_ptr<CharacterWatcherFactory> factory;
    GameEnvironment* environment = nullptr;
    CharacterBehaviour* watching = nullptr;
};

TEST_F(EnvironmentWatcherTest, AStartAttachesOneWatcherAndAStopReleasesAndRemovesIt) {
    watching->StartWatcher();
    RunFrames(3);
    ASSERT_TRUE(environment->IsCharacterWatcherActive());
    auto* watcher = environment->CharacterWatcher();
    ASSERT_NE(watcher, nullptr);
    EXPECT_EQ(watcher->Watching(), watching);
    // The raw pointer cannot be used to ask whether the object still exists after the stop; this
    // reference can.
    Platform::Core::Ref<CharacterWatcher> ref(watcher);

    watching->StartWatcher();
    RunFrames(3);
    EXPECT_EQ(EnvironmentWatcherProbe::made, 1) << "a second start while watching does nothing";
    EXPECT_EQ(environment->CharacterWatcher(), watcher);

    watching->StopWatcher();
    RunFrames(4);
    EXPECT_FALSE(environment->IsCharacterWatcherActive());
    EXPECT_EQ(environment->CharacterWatcher(), nullptr);
    EXPECT_EQ(EnvironmentWatcherProbe::released, 1);
    EXPECT_EQ(ref.get(), nullptr) << "the watcher's object is gone";

    watching->StopWatcher();
    RunFrames(4);
    EXPECT_EQ(EnvironmentWatcherProbe::released, 1) << "a stop without a watcher does nothing";

    // A start after a stop makes a fresh watcher, hence a count of 2, and does not bring back the
    // released one.
    watching->StartWatcher();
    RunFrames(3);
    EXPECT_TRUE(environment->IsCharacterWatcherActive());
    EXPECT_EQ(EnvironmentWatcherProbe::made, 2);
}

TEST_F(EnvironmentWatcherTest, WithoutAFactoryThereIsNoSpectating) {
    environment->Inject(nullptr, nullptr);
    watching->StartWatcher();
    RunFrames(3);
    EXPECT_FALSE(environment->IsCharacterWatcherActive());
    EXPECT_EQ(EnvironmentWatcherProbe::made, 0);
}

TEST_F(EnvironmentWatcherTest, AFailedStartLeavesNoWatcherAndALaterStartWorks) {
    struct Case {
        const char* what;
        bool emptyTemplate;
        bool failAttach;
    };
    const Case cases[] = {{"the template carries no watcher", true, false}, {"the attach fails", false, true}};
    for (const Case& k : cases) {
        auto emptyTemplate = Platform::Core::GameObject::CreateTemplate("Empty");
        // Lives for one pass of the loop, so the environment has to be given the fixture's factory
        // again before the pass ends.
        CharacterWatcherFactory broken(emptyTemplate);
        environment->Inject(nullptr, k.emptyTemplate ? &broken : factory.get());
        EnvironmentWatcherProbe::failAttach = k.failAttach;
        // The count runs on across the cases: the first makes one watcher in its working start, so
        // the second begins at 1 and its failed attach brings it to 2.
        const int madeBefore = EnvironmentWatcherProbe::made;
        Platform::Core::LogCapture log;

        watching->StartWatcher();
        RunFrames(3);
        EXPECT_FALSE(environment->IsCharacterWatcherActive()) << k.what;
        EXPECT_EQ(environment->CharacterWatcher(), nullptr) << k.what;
        // StartWatcher does not throw to its caller; the failure shows up in the log of the task
        // queue.
        EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "[TaskQueue] Error")) << k.what;
        if (k.failAttach) {
            EXPECT_EQ(EnvironmentWatcherProbe::made, madeBefore + 1) << k.what;
            // The half-made watcher is given one more frame to go before the reference is read.
            RunFrames(1);
            EXPECT_EQ(EnvironmentWatcherProbe::last.get(), nullptr) << k.what << ": the half-made watcher is destroyed";
        }

        environment->Inject(nullptr, factory.get());
        EnvironmentWatcherProbe::failAttach = false;
        watching->StartWatcher();
        RunFrames(3);
        EXPECT_TRUE(environment->IsCharacterWatcherActive()) << k.what << ": spectating is not blocked";
        watching->StopWatcher();
        RunFrames(4);
        ASSERT_FALSE(environment->IsCharacterWatcherActive()) << k.what;
    }
}

}  // namespace
