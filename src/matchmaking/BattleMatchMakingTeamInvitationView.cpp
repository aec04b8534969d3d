/*
 * Fills and empties a scrolling list by cloning one hidden template row per friend. Add copies the
 * template under the list root, fills in the profile, rank and title, places the row below the
 * earlier ones and records it in items_. Clicks on a row are forwarded, with the friend's id, to
 * two subjects owned by the view, so a listener subscribes once and not per row. Clear destroys
 * the recorded rows, after which placement starts from the top again.
 */
#include "src/matchmaking/BattleMatchMakingTeamInvitationView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/reactive/Disposables.h"
#include "src/data/PlayerRank.h"
#include "src/masterdata/ProfileTitleMasterData.h"
#include "src/matchmaking/BattleMatchMakingFriendListItem.h"
#include "src/ui/DialogParts.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

namespace {

// Rows stack down from the top of their list, a row's height apart.
void PlaceRow(Platform::Core::GameObject* row, Platform::Core::GameObject* list, std::size_t index) {
    auto* rect = row->GetComponent<Platform::UI::RectTransform>();
    auto* listRect = list->GetComponent<Platform::UI::RectTransform>();
    if (!rect || !listRect) return;
    // With a list 800 high and rows 100 high, index 0 lands at y = 400 - 50 - 0 = 350 and index 2
    // at 150.
    const float height = rect->sizeDelta().y;
    rect->SetAnchoredPosition({0.0f, listRect->sizeDelta().y / 2.0f - height / 2.0f - static_cast<float>(index) * height});
}

}  // namespace

// Takes over the authored references only. The subjects and items_ start out empty, so a clone
// does not claim the original's rows.
BattleMatchMakingTeamInvitationView::BattleMatchMakingTeamInvitationView(const BattleMatchMakingTeamInvitationView& other)
    : Behaviour(other),
      fadeBehaviour(other.fadeBehaviour),
      listContentRoot(other.listContentRoot),
      itemTemplate(other.itemTemplate),
      closeButton(other.closeButton),
      notFriendText(other.notFriendText) {}

void BattleMatchMakingTeamInvitationView::RemapReferences(const Platform::Core::CloneMap& map) {
    fadeBehaviour = map.Map(fadeBehaviour.get());
    listContentRoot = map.Map(listContentRoot.get());
    itemTemplate = map.Map(itemTemplate.get());
    closeButton = map.Map(closeButton.get());
    notFriendText = map.Map(notFriendText.get());
}

void BattleMatchMakingTeamInvitationView::Awake() {
    // The template stays inactive and serves as a source for copies; Add has to activate each copy
    // itself.
    if (auto* row = itemTemplate.get()) row->gameObject()->SetActive(false);
}

Task<> BattleMatchMakingTeamInvitationView::Show() { return UI::DialogParts::Fade(fadeBehaviour, true); }
Task<> BattleMatchMakingTeamInvitationView::Hide() { return UI::DialogParts::Fade(fadeBehaviour, false); }

void BattleMatchMakingTeamInvitationView::Clear() {
    for (const auto& item : items_) {
        if (auto* row = item.get()) Platform::Core::Object::Destroy(row->gameObject());
    }
    // Emptying the list matters for layout too, since Add uses its size as the next row's index.
    items_.clear();
}

Task<> BattleMatchMakingTeamInvitationView::Add(Platform::Backend::FriendInfo friendInfo, std::string displayName,
                                                std::shared_ptr<const SharedModels::PlayerPublicProfile> publicProfile,
                                                std::shared_ptr<const MasterData::ProfileTitleMasterData> profileTitle, bool resend) {
    auto* original = itemTemplate.get();
    auto* root = listContentRoot.get();
    if (!original || !root) co_return;
    auto* row = Platform::Core::Instantiate(original, root->transform());
    // Without a public profile the row is filled from a default-constructed one, so the rank and
    // icon calls below need no null checks.
    const SharedModels::PlayerPublicProfile profile = publicProfile ? *publicProfile : SharedModels::PlayerPublicProfile{};
    const SharedModels::PlayerRank rank(profile.SurvivorRankRate, profile.TotalBattleCount);
    row->Set(displayName, profileTitle ? profileTitle->Title() : std::string(), resend);
    row->gameObject()->SetActive(true);
    // The icon tasks are not awaited: Add goes on to place the row without waiting for them.
    row->SetProfileIcon(profile.Icon, profile.Frame).Forget();
    row->SetPlayerRankIcon(rank.Grade(), rank.Number()).Forget();
    row->SetLastLoggedInAt(profile.LoginAt);
    // The size is read before the row is appended, so the first row gets index 0.
    PlaceRow(row->gameObject(), root, items_.size());
    items_.emplace_back(row);

    const std::string id = friendInfo.FriendPlayFabId;
    // The handlers capture the subjects and the id by value, so they hold neither the view nor
    // this coroutine's parameters. Each subscription is tied to its row.
    auto invite = onInvite_;
    auto open = onOpenProfile_;
    Platform::Reactive::AddTo(row->OnInviteButtonClicked().Subscribe([invite, id](const Unit&) mutable { invite.OnNext(id); }), row);
    Platform::Reactive::AddTo(row->OnProfileButtonClicked().Subscribe([open, id](const Unit&) mutable { open.OnNext(id); }), row);
}

void BattleMatchMakingTeamInvitationView::SetNotFriendText(bool visible) {
    if (auto* go = notFriendText.get()) go->SetActive(visible);
}

Observable<Unit> BattleMatchMakingTeamInvitationView::OnClose() const { return UI::DialogParts::Clicks(closeButton); }

}  // namespace Orvik
