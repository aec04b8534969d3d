/*
 * Holds the display strings as compile-time pointers to literals, so they need no instance and
 * stay valid for the whole run. TitleTemplates puts the captions on the widgets while building,
 * and TitleView takes its quit question and default import caption from here.
 */
#pragma once

namespace Orvik::Title {

// The fixed Japanese texts of the title screen and its dialogs, shown as they stand.
struct TitleTexts {
    // Title view.
    static constexpr const char* ImportCaption = "データ引き継ぎ";
    // Title and question of the quit confirmation that TitleView::Quit passes to App::Confirm.
    static constexpr const char* QuitTitle = "終了";
    static constexpr const char* QuitMessage = "アプリケーションを終了しますか？";
    // Title menu.
    static constexpr const char* PlayerIdPrefix = "プレイヤーID：";

    // Captions of the screens as built.
    static constexpr const char* AttentionNotice = "このゲームはフィクションです。実在の人物・団体とは関係ありません。";
    static constexpr const char* StartCaption = "タップしてスタート";
    // Reads "Official X", while the button and its stream keep Twitter in their names.
    static constexpr const char* TwitterCaption = "公式X";
    static constexpr const char* TitleMenuCaption = "メニュー";
    static constexpr const char* TrackingTitle = "トラッキングについて";
    // Tells the player that the permission is asked on the next screen, so this dialog has to come
    // before that request.
    static constexpr const char* TrackingMessage = "より良い広告をお届けするため、次の画面で許可をお願いします。";
    static constexpr const char* NextCaption = "次へ";
    static constexpr const char* UserAgreementTitle = "利用規約";
    static constexpr const char* UserAgreementMessage = "利用規約とプライバシーポリシーをお読みのうえ、同意してください。";
    // The same words as UserAgreementTitle, but this one labels a button; kept apart so that
    // either can change alone.
    static constexpr const char* TermsOfUseCaption = "利用規約";
    static constexpr const char* PrivacyPolicyCaption = "プライバシーポリシー";
    static constexpr const char* AgreeCaption = "同意する";
    // Used on the cancel button of both consent dialogs; the deletion dialog uses CancelCaption
    // instead.
    static constexpr const char* DisagreeCaption = "同意しない";
    static constexpr const char* GameBalanceTitle = "ゲームバランスの調整について";
    static constexpr const char* GameBalanceMessage = "ゲームバランスは予告なく調整されることがあります。";
    static constexpr const char* TitleMenuTitle = "メニュー";
    static constexpr const char* InformationCaption = "お知らせ";
    static constexpr const char* DataRepairCaption = "データ修復";
    static constexpr const char* ContactCaption = "お問い合わせ";
    // Reads "Delete account", matching the title of the deletion dialog, although the name says
    // reset.
    static constexpr const char* AccountResetCaption = "アカウント削除";
    static constexpr const char* ResolutionCaption = "解像度";
    // The five captions run from lowest to highest, the order in which the toggles stand from left
    // to right.
    static constexpr const char* VeryLowCaption = "最低";
    static constexpr const char* LowCaption = "低";
    static constexpr const char* MiddleCaption = "中";
    static constexpr const char* HighCaption = "高";
    static constexpr const char* VeryHighCaption = "最高";
    static constexpr const char* CloseCaption = "閉じる";
    static constexpr const char* DeleteAccountTitle = "アカウント削除";
    // Warns that a deleted account can't be restored; the acknowledgement below says that this has
    // been read.
    static constexpr const char* DeleteAccountMessage = "削除したアカウントは元に戻せません。";
    static constexpr const char* DeleteAccountAcknowledgement = "内容を確認しました";
    static constexpr const char* DeleteCaption = "削除する";
    static constexpr const char* CancelCaption = "キャンセル";
    // Start road.
    static constexpr const char* NewUserTitle = "新規ユーザーで始めます";
    static constexpr const char* NewUserMessage = "よろしいですか？";
    // A general "cancelled" heading; the messages that follow say what was cancelled.
    static constexpr const char* CancelledTitle = "キャンセルしました";
    static constexpr const char* NewUserCancelledMessage = "ゲーム開始をキャンセルしました";
    static constexpr const char* TermsCancelledMessage = "規約の同意をキャンセルしました";
    static constexpr const char* GameBalanceCancelledMessage = "ゲームバランスの調整の同意をキャンセルしました";
    // Says that fetching the asset information failed; unlike its neighbours it reports an error,
    // not a player's choice.
    static constexpr const char* CatalogUpdateFailedMessage = "アセット情報の取得に失敗しました。";
    // Data repair.
    static constexpr const char* DataRepairTitle = "データの修復を行います";
    static constexpr const char* DataRepairMessage = "よろしいですか？";
};

}  // namespace Orvik::Title
