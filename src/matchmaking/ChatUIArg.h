#pragma once
#include "src/matchmaking/ChatType.h"

namespace Orvik {

// What a hosting screen asks of its chat overlay.
class ChatUIArg {
public:
    ChatType DefaultChatType = ChatType::Lobby;
    // The strip may grow to its input row.
    bool SmallLayoutEnabled = false;
    // The large panel may be opened.
    bool LargeLayoutEnabled = false;
    // Asked to show while the channel is down, the chat hides instead.
    bool HideOnActiveConnectionClosed = false;
};

}  // namespace Orvik
