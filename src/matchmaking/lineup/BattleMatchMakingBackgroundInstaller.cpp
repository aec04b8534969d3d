#include "src/matchmaking/lineup/BattleMatchMakingBackgroundInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"

namespace Orvik {

using Platform::Reactive::Observable;

void BattleMatchMakingBackgroundInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // A screen's own stream wins: its messages are the ones the background is there to show.
    if (container.HasBinding<Observable<BattleMatchMakingCharacterParam>>(OnCharacterSelectSubjectId)) return;
    container.Bind<Observable<BattleMatchMakingCharacterParam>>()
        .WithId(OnCharacterSelectSubjectId)
        .FromInstance(std::make_shared<Observable<BattleMatchMakingCharacterParam>>(onCharacterSelect.AsObservable()))
        .AsCached();
}

}  // namespace Orvik
