#pragma once

namespace Orvik {

// The channel a chat screen shows.
enum class ChatType { Lobby = 0, Team = 1 };

// How much of the screen the chat takes: the bare strip, the strip with its input row, or the
// large panel.
enum class ChatViewLayout { Minimum = 0, Small = 1, Full = 2 };

}  // namespace Orvik
