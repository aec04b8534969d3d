#pragma once
#include <memory>
#include <optional>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/addressable/AssetLoader.h"
#include "src/data/CharacterWithSkin.h"
#include "src/home/events/NavigationEventId.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/repositories/ICharacterSettingRepository.h"
#include "src/repositories/LobbyCharacterSettingRepository.h"
#include "src/settings/SoundLayer.h"
#include "src/sound/Listener.h"
#include "src/sound/VoiceId.h"
#include "src/sound/VoicePlayer.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::Home {

// The lobby character speaking to the player out of battle: navigation events become voices of the
// current lobby character's voice player, which hangs under the listener of `layer`. Started once per
// application session; it follows lobby character changes and falls silent on every main-scene load.
class VoiceNavigation : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    // Authored on the template.
    std::optional<Sound::SoundLayer> layer;

    VoiceNavigation();
    VoiceNavigation(const VoiceNavigation& other);
    ~VoiceNavigation() override;

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<Repository::ICharacterSettingRepository> characterSettingRepository,
                std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
                Platform::Reactive::Observable<NavigationEventId> onNavigationEvent,
                Platform::Reactive::Observable<CharacterWithSkin> onLobbyCharacterChanged,
                std::shared_ptr<Repository::LobbyCharacterSettingRepository> lobbyCharacterSettingRepository);

    // Returns at once once started; fails when the lobby character cannot be read.
    Platform::Async::Task<> StartNavigation();
    // Queues the change to that character's voice player.
    void SetCharacter(CharacterWithSkin characterWithSkin);
    // Queues a play (None stops).
    void PlayVoice(Sound::VoiceId id);
    // std::out_of_range naming "id" for a value outside the enum.
    void HandleNavigationEvent(NavigationEventId id);
    // Removes the current voice player.
    void Unload();

    // The voice an event asks for; none for the events that ask for nothing.
    static std::optional<Sound::VoiceId> VoiceOf(NavigationEventId id);

    Sound::VoicePlayer* CurrentVoicePlayer() const { return currentVoicePlayer.get(); }
    bool Started() const { return listener.get() != nullptr; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Services;

    Platform::Async::Task<> SetCharacterJob(CharacterWithSkin characterWithSkin, Platform::Async::CancellationToken token);
    void OnVoice(Sound::VoiceId id);
    void OnCurrentVoicePlayerChanged(Sound::VoicePlayer* player);

    std::shared_ptr<Services> services;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
    Platform::Reactive::CompositeDisposable subscriptions;
    std::unique_ptr<TaskQueue> taskQueue;
    std::unique_ptr<AssetLoader> assetLoader;
    Platform::Core::Ref<Sound::VoicePlayer> currentVoicePlayer;
    Platform::Core::Ref<Sound::Listener> listener;
    // Until the first voice player arrives, only the latest voice asked for waits.
    std::optional<Sound::VoiceId> latestVoice;
    bool firstVoicePlayerArrived = false;
};

}  // namespace Orvik::Home
