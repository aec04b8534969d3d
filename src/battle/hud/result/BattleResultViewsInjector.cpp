/*
 * Passes what the scene's container holds to the result view and the 3-D background, skipping
 * whichever of the two is not set.
 */
#include "src/battle/hud/result/BattleResultViewsInjector.h"

#include "platform/di/DiContainer.h"
#include "src/battle/hud/result/BattleResultInstaller.h"
#include "src/login/Authentication.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"

namespace Orvik::Battle {

void BattleResultViewsInjector::RemapReferences(const Platform::Core::CloneMap& map) {
    battleResultView = map.Map(battleResultView.get());
    backgroundPresenter = map.Map(backgroundPresenter.get());
}

void BattleResultViewsInjector::Inject(Platform::DI::DiContainer& container) {
    // The login is asked for with TryResolve and everything else with Resolve, so the login is the
    // one dependency treated as optional.
    if (auto* view = battleResultView.get()) view->Inject(container.TryResolve<Authentication::IAuthentication>());
    if (auto* background = backgroundPresenter.get()) {
        // The load stream is found by its type alone; a stream of plain ints says too little, so
        // the win-effect stream is also looked up by its id.
        background->Inject(container.Resolve<MasterData::CharacterMasterDataRepository>(),
                           container.Resolve<MasterData::CharacterSkinMasterDataRepository>(),
                           *container.Resolve<Platform::Reactive::Observable<BattleResultCharacterLoadParam>>(),
                           *container.Resolve<Platform::Reactive::Observable<int>>(BattleResultInstaller::OnPlayWinEffectId));
    }
}

}  // namespace Orvik::Battle
