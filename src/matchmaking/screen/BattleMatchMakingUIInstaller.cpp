/*
 * Registers what the matchmaking scene's screens need in the container: three template-backed
 * lazies, each given the same asset loader, and the character-slot stream. The stream is bound
 * twice under one id, once for writing and once for reading.
 */
#include "src/matchmaking/screen/BattleMatchMakingUIInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/matchmaking/BattleMatchMakingResultUIArg.h"
#include "src/matchmaking/BattleMatchMakingResultUIAsyncLazy.h"
#include "src/matchmaking/BattleMatchMakingUIArg.h"
#include "src/matchmaking/BattleMatchMakingUIAsyncLazy.h"
#include "src/matchmaking/TeamInvitationDialogUIAsyncLazy.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

using Platform::Reactive::Observable;
using Platform::Reactive::ReplaySubject;

// onCharacterSelect is left out of the list on purpose of the rule in the header, so a copy starts
// with an empty stream. A new authored field has to be added here by hand, or copies will lose it.
BattleMatchMakingUIInstaller::BattleMatchMakingUIInstaller(const BattleMatchMakingUIInstaller& other)
    : AbstractRootUIInstaller(other),
      battleMatchMakingUITemplateAssetReference(other.battleMatchMakingUITemplateAssetReference),
      battleMatchMakingResultUITemplateAssetReference(other.battleMatchMakingResultUITemplateAssetReference),
      teamInvitationTemplateAssetReference(other.teamInvitationTemplateAssetReference) {}

void BattleMatchMakingUIInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // This pointer refers to the loader but shares ownership of the installer, so the loader stays
    // valid for as long as a lazy holds it. The installer must already be owned by a shared_ptr
    // when this runs.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<BattleMatchMakingUIAsyncLazy>(loader, battleMatchMakingUITemplateAssetReference))
        .AsSingle();
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<BattleMatchMakingResultUIAsyncLazy>(loader, battleMatchMakingResultUITemplateAssetReference))
        .AsSingle();
    // The screen writes the records, the background reads them under the same id.
    container.Bind<ReplaySubject<BattleMatchMakingCharacterParam>>()
        .WithId(OnCharacterSelectSubjectId)
        .FromInstance(std::make_shared<ReplaySubject<BattleMatchMakingCharacterParam>>(onCharacterSelect))
        .AsCached();
    // Same id as the binding above; the requested type tells them apart, and this one offers no
    // way to publish.
    container.Bind<Observable<BattleMatchMakingCharacterParam>>()
        .WithId(OnCharacterSelectSubjectId)
        .FromInstance(std::make_shared<Observable<BattleMatchMakingCharacterParam>>(onCharacterSelect.AsObservable()))
        .AsCached();
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<TeamInvitationDialogUIAsyncLazy>(loader, teamInvitationTemplateAssetReference))
        .AsSingle();
}

}  // namespace Orvik
