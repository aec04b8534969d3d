/*
 * Publishes navigation events and checks, some frames later, which voice sources were started or
 * stopped. A test calls Start() first to get the application container, then usually
 * StartNavigation to wait for a voice player. That order matters: requests made before a player
 * exists shrink to the latest one, while later ones play directly. Comparing whole lists also
 * catches extra and repeated sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/reactive/Subjects.h"
#include "src/home/events/LobbyCharacterEventInstaller.h"
#include "src/home/events/LobbyCharacterTouchedEvent.h"
#include "src/home/events/LobbyCharacterVoiceRequestedEvent.h"
#include "src/home/voice/VoiceNavigationTemplates.h"
#include "src/sound/Listener.h"
#include "tests/home/voice/VoiceNavigationFixture.h"

namespace Orvik::Home::Testing {
namespace {

using Strings = std::vector<std::string>;

class VoiceNavigationTest : public VoiceNavigationFixture {
protected:
    // For checks made while earlier sounds are still in the list, where comparing the whole list
    // would fail.
    static long Count(const Strings& list, const std::string& item) { return std::count(list.begin(), list.end(), item); }
};

TEST_F(VoiceNavigationTest, TouchesBeforeTheFirstVoicePlayerPlayOnlyTheLatestRequestOnceItArrives) {
    Start();
    // Two touches of the lobby character (the home screen turns each into Lobby), and an older
    // request of another voice, all before the navigation has a voice player.
    Publish(NavigationEventId::Gacha);
    // The first Lobby request replaces the pending Gacha and the second replaces the first. If
    // requests were queued instead, the list would later hold three sources rather than one.
    Publish(NavigationEventId::Lobby);
    Publish(NavigationEventId::Lobby);
    RunFrames(10);
    EXPECT_TRUE(Started().empty());
    StartNavigation();
    RunFrames(30);
    EXPECT_EQ(Started(), Strings{"Voice_AoiLobby"});
    // The records were not cleared, so the earlier Lobby source is still listed and Gacha is
    // counted by itself.
    Publish(NavigationEventId::Gacha);
    RunFrames(30);
    EXPECT_EQ(Count(Started(), "Voice_AoiGacha"), 1) << "once a player exists, a request plays at once";
}

TEST_F(VoiceNavigationTest, TheVoiceButtonsRequestAnsweredByATouchSpeaksTheLobbyVoice) {
    Start();
    StartNavigation();
    auto& c = AppContainer();
    // Requests are sent through the Subject and watched through the Observable; the chain works
    // only if both bindings lead to the same stream.
    auto requests = c.Resolve<Platform::Reactive::Observable<LobbyCharacterVoiceRequestedEvent>>();
    auto touched = c.Resolve<Platform::Reactive::Subject<LobbyCharacterTouchedEvent>>();
    auto touches = c.Resolve<Platform::Reactive::Observable<LobbyCharacterTouchedEvent>>();
    auto navigation = c.Resolve<Platform::Reactive::Subject<NavigationEventId>>(NavigationEventInstaller::VoiceNavigationEventId);
    // The background answers a request with a touch when its pointer is on the character; the home
    // screen turns a touch into Lobby. Both stand in here, on the application's streams.
    auto answer = requests->Subscribe([touched](const LobbyCharacterVoiceRequestedEvent&) { touched->OnNext({}); });
    auto turn = touches->Subscribe([navigation](const LobbyCharacterTouchedEvent&) { navigation->OnNext(NavigationEventId::Lobby); });
    c.Resolve<Platform::Reactive::Subject<LobbyCharacterVoiceRequestedEvent>>()->OnNext({});
    RunFrames(30);
    EXPECT_EQ(Started(), Strings{"Voice_AoiLobby"});
    // Both subscriptions end here, before the fixture takes the application down.
    answer->Dispose();
    turn->Dispose();
}

struct NavigationEventCase {
    NavigationEventId event;
    std::optional<std::string> source;  // the voice it sounds; none: silence
};

class NavigationEventTest : public VoiceNavigationTest, public ::testing::WithParamInterface<NavigationEventCase> {};

TEST_P(NavigationEventTest, AnEventSpeaksTheVoiceOfItsRow) {
    Start();
    StartNavigation();
    Publish(GetParam().event);
    RunFrames(30);
    // A row with a source becomes a list of one, as Lobby gives "Voice_AoiLobby"; a row without
    // one, such as Shop, becomes an empty list, so any sound at all fails it.
    EXPECT_EQ(Started(), GetParam().source ? Strings{*GetParam().source} : Strings{});
}

// The event's name becomes the test's name, and GoogleTest requires those to be unique, so an
// event can have one row here.
INSTANTIATE_TEST_SUITE_P(Events, NavigationEventTest,
                         ::testing::Values(NavigationEventCase{NavigationEventId::Lobby, "Voice_AoiLobby"},
                                           NavigationEventCase{NavigationEventId::Gacha, "Voice_AoiGacha"},
                                           NavigationEventCase{NavigationEventId::Shop, std::nullopt},
                                           NavigationEventCase{NavigationEventId::LobbySelected, std::nullopt},
                                           NavigationEventCase{NavigationEventId::FirstTimeLobby, std::nullopt}),
                         [](const auto& info) { return std::string(EnumName(info.param.event)); });

TEST_F(VoiceNavigationTest, StopAndEveryMainSceneLoadSilenceTheVoice) {
    Start();
    StartNavigation();
    Publish(NavigationEventId::Lobby);
    RunFrames(30);
    Publish(NavigationEventId::Stop);
    RunFrames(5);
    EXPECT_EQ(Stopped(), Strings{"Voice_AoiLobby"});

    // Without this the stop from the first half would stay in the list and the last check would
    // see two.
    ClearSounds();
    Publish(NavigationEventId::Lobby);
    RunFrames(30);
    // Makes sure the voice has started before the scene change, so the stop that follows has
    // something to silence.
    ASSERT_EQ(Started(), Strings{"Voice_AoiLobby"});
    Go(shop);
    EXPECT_EQ(Stopped(), Strings{"Voice_AoiLobby"});
}

TEST_F(VoiceNavigationTest, AnIdOutsideTheEventsFailsNamingTheArgument) {
    Start();
    try {
        // The handler is called directly, so the exception comes straight to this test instead of
        // passing through the stream.
        Navigation().HandleNavigationEvent(static_cast<NavigationEventId>(15));
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("id"), std::string::npos) << e.what();
    }
}

TEST_F(VoiceNavigationTest, ANewLobbyCharacterReplacesThePlayerUnderTheListener) {
    Start();
    StartNavigation();
    Publish(NavigationEventId::Lobby);
    RunFrames(30);
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    Platform::Core::Ref<Sound::VoicePlayer> old(Navigation().CurrentVoicePlayer());
    ChangeLobbyCharacter(CharacterWithSkin(CharacterId(std::string_view(OnibiId)), CharacterSkinId::Empty));
    // The null check keeps the wait going if there is a moment with no player between the old one
    // and the new.
    ASSERT_TRUE(RunUntil([&] {
        auto* player = Navigation().CurrentVoicePlayer();
        return player && player != old.get();
    }));
    RunFrames(2);
    EXPECT_FALSE(old) << "the old player went, with its voice";
    auto* listener = Sound::Listener::Get(Sound::SoundLayer(VoiceNavigationTemplates::VoiceNavigationLayer));
    ASSERT_NE(listener, nullptr);
    // The new player must hang under the listener of the voice navigation layer, so it moves along
    // with it.
    EXPECT_EQ(Navigation().CurrentVoicePlayer()->transform()->parent(), listener->transform());

    // Drops Aoi's records, so the list below can hold Onibi's voice alone.
    ClearSounds();
    Publish(NavigationEventId::Lobby);
    RunFrames(30);
    EXPECT_EQ(Started(), Strings{"Voice_OnibiLobby"});
    EXPECT_EQ(ListenerOf("Voice_OnibiLobby"), listener->gameObject()->name()) << "on the listener's layer";
}

TEST_F(VoiceNavigationTest, ASecondStartChangesNothing) {
    Start();
    StartNavigation();
    Platform::Core::Ref<Sound::VoicePlayer> first(Navigation().CurrentVoicePlayer());
    ASSERT_TRUE(RunUntilDone(Navigation().StartNavigation()));
    RunFrames(30);
    EXPECT_EQ(Navigation().CurrentVoicePlayer(), first.get());
    // Equal addresses alone could also come from a new object in the same memory; the live Ref
    // shows that the first player was kept.
    EXPECT_TRUE(first);
}

}  // namespace
}  // namespace Orvik::Home::Testing
