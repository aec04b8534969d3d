/*
 * Declares a dialog view whose owner fills it through Add, one call per friend, and empties it
 * through Clear before showing another set. The view makes no decisions about friends: it
 * publishes the id of the row that was clicked and leaves the invitation or profile screen to its
 * subscribers.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/FriendModels.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/data/PlayerPublicProfile.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::MasterData {
class ProfileTitleMasterData;
}  // namespace Orvik::MasterData

namespace Orvik {

class BattleMatchMakingFriendListItem;

// The team invitation dialog's list of friends, its close button and the notice shown when
// nobody can be invited.
class BattleMatchMakingTeamInvitationView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fadeBehaviour;
    Platform::Core::Ref<Platform::Core::GameObject> listContentRoot;
    // Cloned for each row and deactivated in Awake; without it, or without listContentRoot, Add
    // does nothing.
    Platform::Core::Ref<BattleMatchMakingFriendListItem> itemTemplate;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::Core::GameObject> notFriendText;

    BattleMatchMakingTeamInvitationView() = default;
    // Written by hand so that rows and subscribers stay with the original.
    BattleMatchMakingTeamInvitationView(const BattleMatchMakingTeamInvitationView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();
    // Destroys every row.
    void Clear();
    // Both pointers may be null: a missing profile falls back to default values and a missing
    // title to an empty string.
    Platform::Async::Task<> Add(Platform::Backend::FriendInfo friendInfo, std::string displayName,
                                std::shared_ptr<const SharedModels::PlayerPublicProfile> publicProfile,
                                std::shared_ptr<const MasterData::ProfileTitleMasterData> profileTitle, bool resend);
    // Independent of the rows: Add and Clear do not touch the notice, so the caller must switch
    // it.
    void SetNotFriendText(bool visible);

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClose() const;
    // The row's friend id.
    Platform::Reactive::Observable<std::string> OnInvite() const { return onInvite_; }
    Platform::Reactive::Observable<std::string> OnOpenProfile() const { return onOpenProfile_; }

    const std::vector<Platform::Core::Ref<BattleMatchMakingFriendListItem>>& Items() const { return items_; }

protected:
    void Awake() override;

private:
    Platform::Reactive::Subject<std::string> onInvite_;
    Platform::Reactive::Subject<std::string> onOpenProfile_;
    // In the order added, which is also the order from top to bottom.
    std::vector<Platform::Core::Ref<BattleMatchMakingFriendListItem>> items_;
};

}  // namespace Orvik
