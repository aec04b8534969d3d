/*
 * Checks how a Listener is registered for its sound layer, when it becomes ready and when its
 * entry goes away. GetOrCreate registers a new listener under the sound root at once, but its
 * result arrives only after the audio middleware is ready and the listener has started. The tests
 * therefore separate being registered, being initialized and being destroyed, and run frames
 * between these stages.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AtomListener.h"
#include "platform/audio/AudioMiddleware.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Observable.h"
#include "src/sound/Listener.h"
#include "src/sound/SoundRoot.h"
#include "tests/sound/SoundFixture.h"

namespace Orvik::Sound {
namespace {

using Platform::Core::GameObject;
using Platform::Core::Ref;

using ListenerTest = Testing::SoundFixture;

// The layer and the autoStart flag are set after the component is added, so they must be in place
// before the next frame runs. Callers create the listener and only then advance.
Listener* ListenerInScene(const std::string& name, const std::string& layer, bool autoStart) {
    auto* listener = GameObject::Create(name)->AddComponent<Listener>();
    listener->layer = SoundLayer(layer);
    listener->autoStartListener = autoStart;
    return listener;
}

// Looks at direct children and counts them, because a lookup by name would not reveal a duplicate.
int ListenerChildrenNamed(const SoundRoot& root, const std::string& name) {
    int count = 0;
    for (int i = 0; i < root.transform()->childCount(); ++i)
        if (root.transform()->GetChild(i)->gameObject()->name() == name) ++count;
    return count;
}

TEST_F(ListenerTest, TwoGetOrCreateInOneFrameMakeOneListenerUnderTheRoot) {
    // Holds the middleware back long enough to observe a listener that is registered but not yet
    // started. It is set before the root exists, so the wait covers the whole start.
    Platform::Audio::AudioMiddleware::SetInitializationDelayFrames(30);
    auto* root = CreateRoot();
    RunFrames(1);
    auto first = Listener::GetOrCreate(SoundLayer("World"));
    auto second = Listener::GetOrCreate(SoundLayer("World"));
    ASSERT_TRUE(second.IsCompleted()) << "the registered listener comes back at once";
    EXPECT_FALSE(first.IsCompleted()) << "the new one only once it has started";
    auto* listener = second.GetResult();
    ASSERT_TRUE(listener);
    // The second caller can receive the listener before it has its atom listener, so a finished
    // GetOrCreate is no proof of readiness. OnInitialized is what tells that.
    EXPECT_FALSE(listener->AudioAtomListener());
    EXPECT_EQ(ListenerChildrenNamed(*root, "Listener - World"), 1);
    EXPECT_EQ(listener->transform()->parent(), root->transform());

    bool initialized = false;
    listener->OnInitialized().Subscribe([&](auto) { initialized = true; });
    // One frame ran above, so this completes the 30 frames of delay without the listener having
    // noticed yet. The limit of 7 frames below is 0.1 s, or 6 frames at 60 a second, plus one.
    RunFrames(29);
    EXPECT_FALSE(initialized);
    ASSERT_TRUE(RunUntil([&] { return initialized; }, 7)) << "within 0.1 s of the middleware being ready";
    EXPECT_EQ(Await(first, 2), listener);
    EXPECT_TRUE(listener->AudioAtomListener());
    bool late = false;
    listener->OnInitialized().Subscribe([&](auto) { late = true; });
    // No frame runs between subscribing and this check, so the callback has to come from within
    // Subscribe itself.
    EXPECT_TRUE(late) << "a later subscriber hears it at once";
}

TEST_F(ListenerTest, SceneListenersRegisterOnlyWhenAskedAndGiveWayToTheRegisteredOne) {
    auto* idle = ListenerInScene("Idle", "Menu", false);
    RunFrames(2);
    // Get only looks a listener up. It does not create one for a layer that has none.
    EXPECT_FALSE(Listener::Get(SoundLayer("Menu")));
    EXPECT_FALSE(idle->AudioAtomListener());

    auto created = Listener::GetOrCreate(SoundLayer("World"));
    // Waiting here makes sure the World layer is taken before the scene listener arrives.
    auto* onDemand = Await(created, 30);
    auto* late = ListenerInScene("Late", "World", true);
    // The reference turns false when the object is destroyed, whereas the raw pointer would
    // dangle. It has to be taken while the object still exists.
    Ref<GameObject> lateObject(late->gameObject());
    RunFrames(2);
    EXPECT_FALSE(lateObject) << "a second listener of a taken layer destroys itself";
    EXPECT_EQ(Listener::Get(SoundLayer("World")), onDemand);

    // A listener started by hand replaces the entry; the older one's end leaves it alone.
    auto* newer = GameObject::Create("Newer")->AddComponent<Listener>();
    RunFrames(1);
    auto start = newer->StartListener(SoundLayer("World"));
    Await(start, 10);
    EXPECT_EQ(Listener::Get(SoundLayer("World")), newer);
    // The entry now belongs to the newer listener, so the older one may remove an entry on its way
    // out only if that entry is its own.
    Platform::Core::Object::Destroy(onDemand->gameObject());
    RunFrames(1);
    EXPECT_EQ(Listener::Get(SoundLayer("World")), newer);
    Platform::Core::Object::Destroy(newer->gameObject());
    RunFrames(1);
    EXPECT_FALSE(Listener::Get(SoundLayer("World")));
    // The key itself must be gone, not merely point to a destroyed listener.
    EXPECT_EQ(Listener::Listeners().count("World"), 0u);
}

}  // namespace
}  // namespace Orvik::Sound
