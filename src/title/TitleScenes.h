#pragma once

namespace Orvik::Title {

// The title scene as the build lists it, at the shell's first-scene address: its context
// (push set-up, account link, deletion confirmation), the scene root and the title screen with
// its music; and the templates of its screens and dialogs.
class TitleScenes {
public:
    static constexpr const char* TitleBGMCueName = "BGM_Title";
    static constexpr const char* TitleBGMCueSheetAddress = "Assets/Orvik/Sound/CueSheets/BGM";

    // Registers the scene builder and the templates. Idempotent.
    static void Register();
};

}  // namespace Orvik::Title
