#pragma once

namespace Orvik::Title {

// The texts the account link flows and dialogs show, exactly as the player reads them.
struct AccountLinkTexts {
    static constexpr const char* BackupSelect = "バックアップ方法を選択してください";
    static constexpr const char* BackingUp = "バックアップ中...";
    static constexpr const char* Loading = "読み込み中...";
    static constexpr const char* BackupCompleteTitle = "バックアップ完了";
    static constexpr const char* BackupCompleteMessage = "バックアップが完了しました";
    static constexpr const char* BackupFailedTitle = "バックアップ失敗";
    static constexpr const char* BackupFailedMessage = "バックアップが失敗しました";
    // {0}: the status code's name, {1}: the exception's message.
    static constexpr const char* GoogleBackupFailedFormat = "バックアップが失敗しました\n[google sign-in status code: {0}]\n{1}";
    static constexpr const char* NoGameDataTitle = "確認";
    static constexpr const char* NoGameDataMessage = "ゲームデータがありません。バックアップしたアカウントを選択してください";
};

}  // namespace Orvik::Title
