#include "src/home/items/ItemListInstaller.h"

#include "src/home/menu/ItemListAsyncFactory.h"

namespace Orvik::Home {

void ItemListInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    BindTemplateFactory<ItemListAsyncFactory>(container, itemListTemplateAssetReference);
}

}  // namespace Orvik::Home
