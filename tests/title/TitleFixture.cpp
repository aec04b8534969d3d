/*
 * Builds an application object on demand, with just a confirmation template and an overlay stack
 * for dialogs.
 */
#include "tests/title/TitleFixture.h"

#include <memory>

#include "src/app/App.h"
#include "src/ui/CanvasStacker.h"
#include "src/ui/UILayer.h"
#include "src/ui/UITemplates.h"

namespace Orvik::Testing {

App* TitleFixture::MakeApp() {
    auto* go = Platform::Core::GameObject::Create("App");
    // Kept inactive while its fields are filled, so that whatever App does on activation finds the
    // template and the stack already assigned.
    go->SetActive(false);
    auto* app = go->AddComponent<App>();
    app->confirmationDialogTemplate = AddTemplate("UI/ConfirmationDialog.prefab", UI::UITemplates::ConfirmationDialogTemplate);
    auto layer = std::make_shared<UI::UILayer>(Platform::UI::RenderMode::ScreenSpaceOverlay, 10000);
    auto* stack = Platform::Core::Instantiate(UI::UITemplates::OverlayStackTemplate(layer).get(), go->transform());
    app->overlayUIStack = stack->GetComponent<UI::CanvasStacker>();
    go->SetActive(true);
    return app;
}

}  // namespace Orvik::Testing
