/*
 * Binds the three widget factories and the tutorial context into a container, a single instance of
 * each. The three factories share the installer's asset loader, so what they load through it lasts
 * until the installer is destroyed.
 */
#include "src/tutorial/widgets/TutorialInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/tutorial/TutorialCharacterMessageAsyncFactory.h"
#include "src/tutorial/TutorialPanelAsyncFactory.h"
#include "src/tutorial/TutorialTaskMessageAsyncFactory.h"
#include "src/tutorial/outgame/OutGameTutorialContext.h"
#include "src/tutorial/widgets/TutorialCharacterMessage.h"
#include "src/tutorial/widgets/TutorialPanel.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

// The authored references go into the factories' constructors here, so they must be set before
// this runs.
void TutorialInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<TutorialPanelAsyncFactory>(AssetLoader, tutorialPanelTemplateAssetReference))
        .AsSingle();
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<TutorialTaskMessageAsyncFactory>(AssetLoader, tutorialTaskMessageAsset))
        .AsSingle();
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<TutorialCharacterMessageAsyncFactory>(AssetLoader, tutorialCharacterMessageAsset))
        .AsSingle();
    // Bound by type, unlike the factories above, which are handed over ready-made.
    container.Bind<OutGameTutorialContext>().AsSingle();
}

void TutorialInstaller::OnDestroy() { AssetLoader->Dispose(); }

}  // namespace Orvik::Tutorial
