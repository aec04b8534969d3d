/*
 * Hands this installer and its authored dialog reference to the shared ScreenParts helper, which
 * binds the dialog's factory in the container.
 */
#include "src/home/streaming/StreamSelectDialogInstaller.h"

#include "src/home/StreamSelectDialogAsyncFactory.h"
#include "src/home/menu/ScreenParts.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Home {

void StreamSelectDialogInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    ScreenParts::BindFactory<StreamSelectDialogAsyncFactory>(*this, container, streamSelectDialogTemplateAssetReference);
}

}  // namespace Orvik::Home
