#pragma once

namespace Orvik {

// The argument the lobby chat screen is made with; the chat's own area fills it.
class ChatUIArg {};

}  // namespace Orvik
