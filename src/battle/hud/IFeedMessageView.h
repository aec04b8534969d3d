#pragma once
#include <memory>

#include "platform/core/GameObject.h"
#include "src/masterdata/FeedMessageMasterData.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// Where the feed organizer hands a loaded feed: the HUD view that shows it on the character's
// status item. Implemented by a view outside this library, found in the loaded scenes.
class IFeedMessageView {
public:
    virtual ~IFeedMessageView() = default;
    virtual void ShowFeed(CharacterBehaviour* character, MasterData::FeedMessageType feedType,
                          std::shared_ptr<Platform::Core::GameObject> feedTemplate) = 0;
};

}  // namespace Orvik::Battle
