/*
 * Declares a row that holds only references to its widgets, so whoever fills it must call the
 * setters again when the friend's data changes. Set, the icon setters and SetLastLoggedInAt are
 * independent of each other and can be called in any order.
 */
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/data/DateTime.h"
#include "src/data/PlayerRank.h"
#include "src/ui/DateTimeText.h"
#include "src/ui/PlayerRankIcon.h"
#include "src/ui/ProfileIcon.h"

namespace Orvik {

// One friend in the team invitation dialog: name, title, icons, last login and the two buttons.
class BattleMatchMakingFriendListItem : public Platform::Core::Behaviour {
public:
    // Shown on the invite button when Set gets resend as false; ResendText replaces it when resend
    // is true.
    static constexpr const char* InviteText = "招待";
    static constexpr const char* ResendText = "再度招待";

    // Authored.
    Platform::Core::Ref<Platform::UI::Text> playerName;
    Platform::Core::Ref<Platform::UI::Button> inviteButton;
    // Rewritten by each call of Set, so a text authored here does not last.
    Platform::Core::Ref<Platform::UI::Text> inviteButtonText;
    Platform::Core::Ref<Platform::UI::Text> profileTitleText;
    Platform::Core::Ref<Icon::ProfileIcon> profileIcon;
    Platform::Core::Ref<UI::PlayerRankIcon> playerRankIcon;
    Platform::Core::Ref<UI::DateTimeText> lastLoggedInText;
    Platform::Core::Ref<Platform::UI::Button> profileButton;

    BattleMatchMakingFriendListItem() = default;
    BattleMatchMakingFriendListItem(const BattleMatchMakingFriendListItem& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // `resend`: the current team already has an invitation out to this friend.
    void Set(const std::string& displayName, const std::string& profileTitle, bool resend);
    // The returned task is the icon widget's own, or a finished one when the row has no such
    // widget.
    Platform::Async::Task<> SetProfileIcon(std::string icon, std::string frame);
    Platform::Async::Task<> SetPlayerRankIcon(SharedModels::PlayerRankGrade grade, int number);
    void SetLastLoggedInAt(const DateTime& time);

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnInviteButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnProfileButtonClicked() const;
};

}  // namespace Orvik
