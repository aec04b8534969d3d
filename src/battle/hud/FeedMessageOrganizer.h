#pragma once
#include <map>
#include <string>
#include <utility>

#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "src/masterdata/FeedMessageMasterData.h"

namespace Orvik::Battle {

// The survivors' battle feed of the HUD: loads a feed's template through the scene's feed
// repository and hands it to the feed view of the scene, which puts it on the character's item.
class FeedMessageOrganizer : public UniqueBehaviour<FeedMessageOrganizer> {
public:
    using Entry = std::pair<CharacterBehaviour*, MasterData::FeedMessageType>;

    // Authored: the id of the feed record used for each type.
    std::map<MasterData::FeedMessageType, std::string> defaultFeedMessageMap;

    FeedMessageOrganizer() = default;
    FeedMessageOrganizer(const FeedMessageOrganizer& other)
        : UniqueBehaviour(other), defaultFeedMessageMap(other.defaultFeedMessageMap) {}

    // The type's default feed. Fails for a type without a default, an unknown id or a failed
    // load; callers start it without waiting.
    Platform::Async::Task<> Show(CharacterBehaviour* from, MasterData::FeedMessageType type);
    Platform::Async::Task<> Show(CharacterBehaviour* from, MasterData::FeedMessageType type, std::string feedId);
    // Every message asked for, as it is asked for.
    Platform::Reactive::Observable<Entry> OnShow() const { return onShow_; }

private:
    Platform::Reactive::Subject<Entry> onShow_;
};

}  // namespace Orvik::Battle
