/*
 * Registers voice templates for two characters, feeds events into the application's streams and
 * turns the sound recorder's records into lists of source names. Events go through subjects
 * resolved by id from the application container, so a test has to run Start() before publishing.
 * The recorder is static and keeps growing until cleared, which SetUp, TearDown and ClearSounds
 * do.
 */
#include "tests/home/voice/VoiceNavigationFixture.h"

#include <memory>

#include "platform/assets/TemplateRegistry.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/core/GameObject.h"
#include "src/home/events/LobbyCharacterEventInstaller.h"
#include "src/home/events/NavigationEventInstaller.h"
#include "src/home/voice/VoiceNavigationTemplates.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/VoicePlayer.h"
#include "src/title/TitleScenes.h"

namespace Orvik::Home::Testing {

using Platform::Audio::SoundRecord;
using Platform::Audio::SoundRecorder;

namespace {

// SetUp and TearDown walk this same list, so a name added here is both registered and
// unregistered.
const char* const kVoiceCharacters[] = {"Aoi", "Onibi"};

std::string VoiceAddress(const std::string& name) { return "Assets/Orvik/Characters/" + name + "/Voice"; }

// Gives the player lines for Lobby and Gacha alone; tests of silent events depend on the other
// voice ids having none. The line name joins character and voice, so "Aoi" and "Lobby" make
// "AoiLobby", heard as the source "Voice_AoiLobby".
UI::UITemplates::Template VoiceTemplate(const std::string& name) {
    auto root = Platform::Core::GameObject::CreateTemplate(name + "Voice");
    auto* player = root->AddComponent<Sound::VoicePlayer>();
    player->prefix = name;
    for (auto [id, line] : {std::pair{Sound::VoiceId::Lobby, "Lobby"}, std::pair{Sound::VoiceId::Gacha, "Gacha"}})
        player->Set(id, {std::make_shared<Sound::SoundMasterData>(name + line, Title::TitleScenes::TitleBGMCueSheetAddress, 1, "BGM_Title")},
                    {});
    return root;
}

// Keeps recording order and repeats, so comparing with a one-element list also proves that the
// sound came once.
std::vector<std::string> SourcesOf(SoundRecord::Kind kind) {
    std::vector<std::string> out;
    for (const auto& record : SoundRecorder::Records())
        if (record.kind == kind) out.push_back(record.source);
    return out;
}

}  // namespace

void VoiceNavigationFixture::SetUp() {
    HomeShellFixture::SetUp();
    MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
    VoiceNavigationTemplates::Register();
    for (const char* name : kVoiceCharacters) {
        // The lambda copies the name pointer, which points to a literal, so it stays valid when
        // the template is built after this loop.
        Platform::Assets::TemplateRegistry::Register(VoiceAddress(name), [name] { return VoiceTemplate(name); });
        AddCatalogAsset(VoiceAddress(name), "GameObject");
    }
    // Cleared last, so sounds recorded during the setup do not count in a test.
    SoundRecorder::Clear();
}

void VoiceNavigationFixture::TearDown() {
    // The shell is torn down while the voice templates are still registered.
    HomeShellFixture::TearDown();
    for (const char* name : kVoiceCharacters) Platform::Assets::TemplateRegistry::Unregister(VoiceAddress(name));
    VoiceNavigationTemplates::Unregister();
    MasterData::MasterDataAssetSource::UseFilesUnder("");
    SoundRecorder::Clear();
}

// The resolved pointer is dropped here, so the reference is good only as long as the container
// keeps the instance.
VoiceNavigation& VoiceNavigationFixture::Navigation() { return *AppContainer().Resolve<VoiceNavigation>(); }

void VoiceNavigationFixture::Publish(NavigationEventId id) {
    AppContainer().Resolve<Platform::Reactive::Subject<NavigationEventId>>(NavigationEventInstaller::VoiceNavigationEventId)->OnNext(id);
}

void VoiceNavigationFixture::ChangeLobbyCharacter(const CharacterWithSkin& character) {
    AppContainer()
        .Resolve<Platform::Reactive::Subject<CharacterWithSkin>>(LobbyCharacterEventInstaller::OnLobbyCharacterChangedId)
        ->OnNext(character);
}

void VoiceNavigationFixture::StartNavigation() {
    ASSERT_TRUE(RunUntilDone(Navigation().StartNavigation()));
    // The finished start task does not prove that a voice player is in place, hence this second
    // wait.
    ASSERT_TRUE(RunUntil([&] { return Navigation().CurrentVoicePlayer() != nullptr; }));
    RunFrames(2);
}

std::vector<std::string> VoiceNavigationFixture::Started() { return SourcesOf(SoundRecord::Kind::Start); }
std::vector<std::string> VoiceNavigationFixture::Stopped() { return SourcesOf(SoundRecord::Kind::Stop); }

std::string VoiceNavigationFixture::ListenerOf(const std::string& source) {
    std::string listener;
    for (const auto& record : SoundRecorder::Records())
        if (record.kind == SoundRecord::Kind::Start && record.source == source) listener = record.listener;
    return listener;
}

void VoiceNavigationFixture::ClearSounds() { SoundRecorder::Clear(); }

}  // namespace Orvik::Home::Testing
