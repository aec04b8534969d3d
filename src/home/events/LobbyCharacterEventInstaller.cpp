/*
 * Creates one subject for each event type on first request and binds those shared objects, rather
 * than new ones, into each container it installs into.
 */
#include "src/home/events/LobbyCharacterEventInstaller.h"

#include "src/home/events/ProcessSubjectBinding.h"

namespace Orvik::Home {

namespace {

// The event type alone picks the subject: two streams with the same T would share one and mix
// their events, so each stream needs a type of its own.
template <class T>
const std::shared_ptr<Platform::Reactive::Subject<T>>& LobbyCharacterEventSubject() {
    // Kept in a static, so it does not go away with a container that bound it.
    static const auto subject = std::make_shared<Platform::Reactive::Subject<T>>();
    return subject;
}

}  // namespace

const std::shared_ptr<Platform::Reactive::Subject<CharacterWithSkin>>& LobbyCharacterEventInstaller::OnLobbyCharacterChanged() {
    return LobbyCharacterEventSubject<CharacterWithSkin>();
}

const std::shared_ptr<Platform::Reactive::Subject<SharedModels::PlayerRole>>& LobbyCharacterEventInstaller::OnLobbyRoleChanged() {
    return LobbyCharacterEventSubject<SharedModels::PlayerRole>();
}

const std::shared_ptr<Platform::Reactive::Subject<LobbyCharacterTouchedEvent>>& LobbyCharacterEventInstaller::OnLobbyCharacterTouched() {
    return LobbyCharacterEventSubject<LobbyCharacterTouchedEvent>();
}

const std::shared_ptr<Platform::Reactive::Subject<LobbyCharacterVoiceRequestedEvent>>&
LobbyCharacterEventInstaller::OnLobbyCharacterVoiceRequested() {
    return LobbyCharacterEventSubject<LobbyCharacterVoiceRequestedEvent>();
}

void LobbyCharacterEventInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // Whoever resolves these two has to name the same id.
    ProcessSubjectBinding::Bind(container, OnLobbyCharacterChanged(), OnLobbyCharacterChangedId);
    ProcessSubjectBinding::Bind(container, OnLobbyRoleChanged(), OnLobbyRoleChangedId);
    // Bound without an id, so the event type alone identifies the stream.
    ProcessSubjectBinding::Bind(container, OnLobbyCharacterTouched());
    ProcessSubjectBinding::Bind(container, OnLobbyCharacterVoiceRequested());
}

}  // namespace Orvik::Home
