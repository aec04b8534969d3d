#pragma once

namespace Orvik::Home {

// The home screen asks the lobby character to speak; a new one per request.
class LobbyCharacterVoiceRequestedEvent {};

}  // namespace Orvik::Home
