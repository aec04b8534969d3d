#pragma once
#include <string>
#include <vector>

#include "platform/reactive/Subjects.h"
#include "src/data/CharacterWithSkin.h"
#include "src/home/events/NavigationEventId.h"
#include "src/home/voice/VoiceNavigation.h"
#include "tests/home/bars/HomeShellFixture.h"

namespace Orvik::Home::Testing {

// The home shell with the voice navigation on its application context, the shipped characters'
// master data, and a voice template for Aoi (the default survivor, the new player's lobby
// character) and Onibi whose Lobby and Gacha voices each sound a source of their own:
// "Voice_<Name>Lobby", "Voice_<Name>Gacha" (the title's music sheet stands in for a voice sheet).
class VoiceNavigationFixture : public HomeShellFixture {
protected:
    static constexpr const char* OnibiId = "4a64530e-3995-4c36-b25c-6730071a7bfd";

    void SetUp() override;
    void TearDown() override;

    VoiceNavigation& Navigation();
    void Publish(NavigationEventId id);
    void ChangeLobbyCharacter(const CharacterWithSkin& character);
    // Starts the navigation and runs until its first voice player is in place.
    void StartNavigation();

    // Since the last ClearSounds: the sources started or stopped, by object name.
    static std::vector<std::string> Started();
    static std::vector<std::string> Stopped();
    // The listener followed by the last start of that source; "" when it never started.
    static std::string ListenerOf(const std::string& source);
    static void ClearSounds();
};

}  // namespace Orvik::Home::Testing
