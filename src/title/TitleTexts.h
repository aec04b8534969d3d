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
    // Start road.
    static constexpr const char* NewUserTitle = "新規ユーザーで始めます";
    static constexpr const char* NewUserMessage = "よろしいですか？";
    static constexpr const char* CancelledTitle = "キャンセルしました";
    static constexpr const char* NewUserCancelledMessage = "ゲーム開始をキャンセルしました";
    static constexpr const char* TermsCancelledMessage = "規約の同意をキャンセルしました";
    static constexpr const char* GameBalanceCancelledMessage = "ゲームバランスの調整の同意をキャンセルしました";
    static constexpr const char* CatalogUpdateFailedMessage = "アセット情報の取得に失敗しました。";
    // Data repair.
    static constexpr const char* DataRepairTitle = "データの修復を行います";
    static constexpr const char* DataRepairMessage = "よろしいですか？";
};

}  // namespace Orvik::Title
