#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"
#include "src/data/ChatMessage.h"

namespace Orvik::MatchMaking {

// One chat channel as the chat screen shows it.
class IChatController {
public:
    virtual ~IChatController() = default;
    // The player comments received, oldest first, at most 100.
    virtual std::vector<SharedModels::ChatMessagePlayerComment> CommentLog() const = 0;
    // Every message received, after it was added to the log; ends with the controller.
    virtual Platform::Reactive::Observable<std::shared_ptr<const SharedModels::IChatMessageData>> OnChatMessage() const = 0;
    // False first, then the last state published, then each change.
    virtual Platform::Reactive::Observable<bool> OnConnectStateChanged() const = 0;
    // Sends the player's line; nothing while not connected. Failures are reported to the player.
    virtual Platform::Async::Task<> Send(std::string text) = 0;
    virtual bool Connected() const = 0;
};

}  // namespace Orvik::MatchMaking
