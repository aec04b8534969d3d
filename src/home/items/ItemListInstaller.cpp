#include "src/home/items/ItemListInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "src/home/menu/ItemListAsyncFactory.h"
#include "src/injection/InjectionExtension.h"

namespace Orvik::Home {

void ItemListInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // The installer owns the loader and disposes it with its object; the factory only shares it.
    std::shared_ptr<AssetLoader> loader(std::shared_ptr<void>(), &GetAssetLoader());
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(container,
                                                                  std::make_shared<ItemListAsyncFactory>(loader, itemListTemplateAssetReference))
        .AsSingle();
}

}  // namespace Orvik::Home
