/*
 * Binds ItemHistoryAsyncFactory in the container through the shared screen helper, passing this
 * installer and the authored template asset.
 */
#include "src/shop/itemhistory/ItemHistoryInstaller.h"

#include "src/home/menu/ScreenParts.h"
#include "src/shop/ItemHistoryAsyncFactory.h"

namespace Orvik::Shop {

void ItemHistoryInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Home::ScreenParts::BindFactory<ItemHistoryAsyncFactory>(*this, container, itemHistoryTemplateAsset);
}

}  // namespace Orvik::Shop
