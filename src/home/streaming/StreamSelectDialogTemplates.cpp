/*
 * Assembles the stream select dialog in code and registers that builder under the dialog's
 * address. The tree is a screen root holding one panel; the label and the three buttons hang on
 * the panel, while the dialog component sits on the root and gets references to the fader and the
 * buttons.
 */
#include "src/home/streaming/StreamSelectDialogTemplates.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/ui/Image.h"
#include "src/home/menu/ScreenParts.h"
#include "src/home/streaming/StreamSelectDialog.h"

namespace Orvik::Home {

UI::UITemplates::Template StreamSelectDialogTemplates::StreamSelectDialogTemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("StreamSelectDialog", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* panel = ScreenParts::Node("Panel", root.get(), {960.0f, 560.0f});
    panel->AddComponent<Platform::UI::Image>();
    ScreenParts::Label("Message", panel, "配信しますか？視聴しますか？", {900.0f, 160.0f}, {0.0f, 100.0f});
    auto* dialog = root->AddComponent<StreamSelectDialog>();
    // The fader comes back through the last argument of Screen, so it can be handed on only after
    // that call.
    dialog->fader = fader;
    dialog->broadcastButton = ScreenParts::MakeButton("BroadcastButton", panel, "配信する", {-200.0f, -140.0f});
    dialog->watchButton = ScreenParts::MakeButton("WatchButton", panel, "視聴する", {200.0f, -140.0f});
    dialog->closeButton = ScreenParts::MakeButton("CloseButton", panel, "×", {430.0f, 230.0f}, {80.0f, 80.0f});
    return root;
}

void StreamSelectDialogTemplates::Register() {
    Platform::Assets::TemplateRegistry::Register(StreamSelectDialogAddress, [] { return StreamSelectDialogTemplate(); });
}

}  // namespace Orvik::Home
