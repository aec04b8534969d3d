#pragma once
#include <memory>

#include "platform/di/Installer.h"
#include "platform/reactive/Subjects.h"
#include "src/data/CharacterWithSkin.h"
#include "src/data/PlayerRole.h"
#include "src/home/events/LobbyCharacterTouchedEvent.h"
#include "src/home/events/LobbyCharacterVoiceRequestedEvent.h"

namespace Orvik::Home {

// Binds the lobby character's four streams, each as subject and as stream: "OnLobbyCharacterChanged"
// (CharacterWithSkin), "OnLobbyRoleChanged" (PlayerRole), and the touch and voice-request events
// without an id. The subjects are the class's, one per process: a screen in one scene reaches a
// listener in another.
class LobbyCharacterEventInstaller : public Platform::DI::Installer {
public:
    static constexpr const char* OnLobbyCharacterChangedId = "OnLobbyCharacterChanged";
    static constexpr const char* OnLobbyRoleChangedId = "OnLobbyRoleChanged";

    void InstallBindings(Platform::DI::DiContainer& container) override;

    static const std::shared_ptr<Platform::Reactive::Subject<CharacterWithSkin>>& OnLobbyCharacterChanged();
    static const std::shared_ptr<Platform::Reactive::Subject<SharedModels::PlayerRole>>& OnLobbyRoleChanged();
    static const std::shared_ptr<Platform::Reactive::Subject<LobbyCharacterTouchedEvent>>& OnLobbyCharacterTouched();
    static const std::shared_ptr<Platform::Reactive::Subject<LobbyCharacterVoiceRequestedEvent>>& OnLobbyCharacterVoiceRequested();
};

}  // namespace Orvik::Home
