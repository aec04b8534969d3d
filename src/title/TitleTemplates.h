#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik::Title {

// The authored objects of the title screen: its two screens and background, and its dialogs.
// Screens and dialogs come hidden; their fades are alpha tweens of FadeSeconds.
class TitleTemplates {
public:
    using Template = UI::UITemplates::Template;

    // A screen (a UI root) with the attention view below it: the notice text fades on its own and
    // a full-screen skip button lies under it. Drawn over the title screen.
    static Template AttentionScreenTemplate();
    // A screen with the title view below it: the four buttons and the version label, and the
    // background it creates when it shows.
    static Template TitleScreenTemplate();
    static Template TitleBackgroundTemplate();
    static Template AppTrackingTransparencyDialogTemplate();
    // The dialogs the title scene instantiates: each a screen whose root carries the dialog.
    static Template UserAgreementDialogTemplate();
    static Template GameBalanceDialogTemplate();
    // The five resolution toggles are grouped, one on at a time; Middle is on as built.
    static Template TitleMenuDialogTemplate();
    // The acknowledgement toggle starts off, so the confirm button starts unusable.
    static Template DeleteAccountConfirmTemplate();

    static constexpr const char* DeleteAccountConfirmAddress = "Assets/Orvik/Title/DeleteAccountConfirm.prefab";
    // Registers the builders of the templates the catalog lists.
    static void Register();

    static constexpr float FadeSeconds = 0.3f;
    static constexpr int TitleBackgroundSortingOrder = 0;
    static constexpr int TitleScreenSortingOrder = 10;
    static constexpr int AttentionScreenSortingOrder = 20;
};

}  // namespace Orvik::Title
