#pragma once

namespace Orvik::Title {

// The fixed Japanese texts of the title screen and its dialogs, shown as they stand.
struct TitleTexts {
    // Title view.
    static constexpr const char* ImportCaption = "データ引き継ぎ";
    static constexpr const char* QuitTitle = "終了";
    static constexpr const char* QuitMessage = "アプリケーションを終了しますか？";
    // Title menu.
    static constexpr const char* PlayerIdPrefix = "プレイヤーID：";
};

}  // namespace Orvik::Title
