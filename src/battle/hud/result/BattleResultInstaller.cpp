/*
 * Owns the two replaying streams of the result scene and binds them in the container, so that the
 * presenter can publish while others only listen. Each stream is bound twice, once as the subject
 * and once as its observable.
 */
#include "src/battle/hud/result/BattleResultInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"

namespace Orvik::Battle {

using Platform::Reactive::Observable;
using Platform::Reactive::ReplaySubject;

BattleResultInstaller::BattleResultInstaller()
    : onCharacterSet(CharacterSetBufferSize), onPlayWinEffect(PlayWinEffectBufferSize) {}

// The subjects are built anew with the same buffer sizes and not taken from `other`, so values
// buffered there do not carry over.
BattleResultInstaller::BattleResultInstaller(const BattleResultInstaller& other)
    : AbstractRootUIInstaller(other), onCharacterSet(CharacterSetBufferSize), onPlayWinEffect(PlayWinEffectBufferSize) {}

void BattleResultInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ReplaySubject<BattleResultCharacterLoadParam>>()
        .FromInstance(std::make_shared<ReplaySubject<BattleResultCharacterLoadParam>>(onCharacterSet))
        .AsCached();
    container.Bind<Observable<BattleResultCharacterLoadParam>>()
        .FromInstance(std::make_shared<Observable<BattleResultCharacterLoadParam>>(onCharacterSet.AsObservable()))
        .AsCached();
    // The element type is a bare int, so the id tells this stream apart; whoever resolves it must
    // pass the same id.
    container.Bind<ReplaySubject<int>>()
        .WithId(OnPlayWinEffectId)
        .FromInstance(std::make_shared<ReplaySubject<int>>(onPlayWinEffect))
        .AsCached();
    container.Bind<Observable<int>>()
        .WithId(OnPlayWinEffectId)
        .FromInstance(std::make_shared<Observable<int>>(onPlayWinEffect.AsObservable()))
        .AsCached();
}

}  // namespace Orvik::Battle
