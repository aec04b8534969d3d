#pragma once
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/data/PlayerRole.h"

namespace Orvik::Home {

// The role channel of one main scene (home, battle top) to the background beside it: the last
// role published is handed to each new subscriber.
class HomeBackGroundSceneUseCase {
public:
    void SetRole(SharedModels::PlayerRole role) { onSetRole.OnNext(role); }
    Platform::Reactive::Observable<SharedModels::PlayerRole> OnSetRole() const { return onSetRole; }

private:
    Platform::Reactive::ReplaySubject<SharedModels::PlayerRole> onSetRole{1};
};

}  // namespace Orvik::Home
