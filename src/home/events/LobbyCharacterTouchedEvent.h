#pragma once

namespace Orvik::Home {

// The lobby character of the current lobby role was touched; a new one per touch.
class LobbyCharacterTouchedEvent {};

}  // namespace Orvik::Home
