#include "src/home/options/OptionSettingUIInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"

namespace Orvik::Home {

void OptionSettingUIInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // The installer owns the loader and disposes it with its object; the factory only shares it.
    std::shared_ptr<AssetLoader> loader(std::shared_ptr<void>(), &GetAssetLoader());
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(container,
                                                                  std::make_shared<AsyncFactory>(loader, settingUITemplateAssetReference))
        .AsSingle();
}

}  // namespace Orvik::Home
