#pragma once
#include <utility>

#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "src/masterdata/FeedMessageMasterData.h"

namespace Orvik::Battle {

// The survivors' battle feed of the HUD.
class FeedMessageOrganizer : public UniqueBehaviour<FeedMessageOrganizer> {
public:
    using Entry = std::pair<CharacterBehaviour*, MasterData::FeedMessageType>;

    // Shows the default message of the type from the character; callers do not wait for it.
    Platform::Async::Task<> Show(CharacterBehaviour* character, MasterData::FeedMessageType type) {
        onShow_.OnNext(Entry{character, type});
        return Platform::Async::CompletedTask();
    }
    // Every message asked for, as it is asked for.
    Platform::Reactive::Observable<Entry> OnShow() const { return onShow_; }

private:
    Platform::Reactive::Subject<Entry> onShow_;
};

}  // namespace Orvik::Battle
