/*
 * Hands the authored battle select dialog reference to the footer's container as one cached copy
 * under an id, where FooterPresenter looks it up.
 */
#include "src/home/bars/FooterInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"

namespace Orvik::Home {

void FooterInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Platform::Assets::AssetReference>()
        .WithId(BattleSelectDialogAssetReferenceId)
        .FromInstance(std::make_shared<Platform::Assets::AssetReference>(battleSelectDialogAssetReference))
        .AsCached();
}

}  // namespace Orvik::Home
