/*
 * Binds what the match room scene takes from its container: the lazy that makes the room screen
 * from the authored template, and the stream of character-slot messages. The stream is bound twice
 * under one id, as a ReplaySubject for the side that sends and as an Observable for the side that
 * listens, both made from onCharacterSelect.
 */
#include "src/matchmaking/room/BattleMatchMakingRoomUIInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/matchmaking/BattleMatchMakingRoomUIArg.h"
#include "src/matchmaking/BattleMatchMakingRoomUIAsyncLazy.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

using Platform::Reactive::Observable;
using Platform::Reactive::ReplaySubject;

// onCharacterSelect is left out of the initialiser list, so the copy starts with a new subject and
// no recorded slot messages.
BattleMatchMakingRoomUIInstaller::BattleMatchMakingRoomUIInstaller(const BattleMatchMakingRoomUIInstaller& other)
    : AbstractRootUIInstaller(other), battleMatchMakingRoomUITemplateAssetReference(other.battleMatchMakingRoomUITemplateAssetReference) {}

void BattleMatchMakingRoomUIInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // The lazy shares this installer's loader, which goes with the installer's object.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    // The loader pointer shares ownership of the whole installer, which therefore lives as long as
    // the lazy holds it.
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<BattleMatchMakingRoomUIAsyncLazy>(loader, battleMatchMakingRoomUITemplateAssetReference))
        .AsSingle()
        .NonLazy();
    container.Bind<ReplaySubject<BattleMatchMakingCharacterParam>>()
        .WithId(OnCharacterSelectSubjectId)
        .FromInstance(std::make_shared<ReplaySubject<BattleMatchMakingCharacterParam>>(onCharacterSelect))
        .AsCached();
    container.Bind<Observable<BattleMatchMakingCharacterParam>>()
        .WithId(OnCharacterSelectSubjectId)
        .FromInstance(std::make_shared<Observable<BattleMatchMakingCharacterParam>>(onCharacterSelect.AsObservable()))
        .AsCached();
}

}  // namespace Orvik
