#pragma once
#include "platform/core/Component.h"
#include "src/matchmaking/ChatViewComment.h"

namespace Orvik {

// A row of a comment list.
class AbstractChatCommentListItem : public Platform::Core::Behaviour {
public:
    virtual void SetComment(const ChatViewComment& comment) = 0;
};

}  // namespace Orvik
