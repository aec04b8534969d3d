/*
 * Hands the installer and its authored template reference to the shared helper that binds the
 * factory.
 */
#include "src/home/items/ItemListInstaller.h"

#include "src/home/menu/ItemListAsyncFactory.h"
#include "src/home/menu/ScreenParts.h"

namespace Orvik::Home {

void ItemListInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    ScreenParts::BindFactory<ItemListAsyncFactory>(*this, container, itemListTemplateAssetReference);
}

}  // namespace Orvik::Home
