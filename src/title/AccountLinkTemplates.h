#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik::Title {

// The authored screens of the account link dialogs: each a popup frame whose root carries the
// dialog, faded in and out with the frame's fade.
class AccountLinkTemplates {
public:
    static UI::UITemplates::Template AccountLinkDialogTemplate();
    static UI::UITemplates::Template BackupAttentionTemplate();
    static UI::UITemplates::Template BackupConfirmTemplate();
    static UI::UITemplates::Template DataTransferAttentionTemplate();
    static UI::UITemplates::Template DataTransferConfirmTemplate();

    static constexpr const char* AccountLinkDialogAddress = "Assets/Orvik/UI/Title/AccountLinkDialog.prefab";
    static constexpr const char* BackupAttentionAddress = "Assets/Orvik/UI/Title/BackupAttention.prefab";
    static constexpr const char* BackupConfirmAddress = "Assets/Orvik/UI/Title/BackupConfirm.prefab";
    static constexpr const char* DataTransferAttentionAddress = "Assets/Orvik/UI/Title/DataTransferAttention.prefab";
    static constexpr const char* DataTransferConfirmAddress = "Assets/Orvik/UI/Title/DataTransferConfirm.prefab";

    // Registers the builders for the asset loader. Idempotent.
    static void Register();
};

}  // namespace Orvik::Title
