#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/GroupModels.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/ui/FadeBehaviour.h"
#include "src/utils/TaskQueue.h"

namespace Orvik {

class IncomingInvitationListItem;

// The received invitations. Rows show at once with a loading text; their inviters' names are read
// one row at a time, a frame apart, so a long list fills in while its buttons already work.
class IncomingInvitationView : public Platform::Core::Behaviour {
public:
    using Invitation = Platform::Backend::GroupInvitation;
    // The inviter's display name (the default name for a player without one).
    using NameReader = std::function<Platform::Async::Task<std::string>(std::string playerId)>;

    static constexpr int MaxWaitingLookups = 99;

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::Core::GameObject> contentRoot;
    Platform::Core::Ref<IncomingInvitationListItem> itemTemplate;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::Core::GameObject> noItemTextRoot;

    IncomingInvitationView() = default;
    IncomingInvitationView(const IncomingInvitationView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetNameReader(NameReader reader) { readName_ = std::move(reader); }

    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();
    Platform::Async::Task<> HideAndDestroy();
    // Destroys every row.
    void Clear();
    // The row shows `loadingText` until its lookup has run.
    void Add(Invitation invitation, const std::string& loadingText);

    Platform::Reactive::Observable<Invitation> OnAccept() const { return onAccept_; }
    Platform::Reactive::Observable<Invitation> OnDecline() const { return onDecline_; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCloseButtonClicked() const;

    const std::vector<Platform::Core::Ref<IncomingInvitationListItem>>& Items() const { return items_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CountChanged();

    NameReader readName_;
    TaskQueue taskQueue_{MaxWaitingLookups, 1};
    Platform::Reactive::Subject<Invitation> onAccept_;
    Platform::Reactive::Subject<Invitation> onDecline_;
    std::vector<Platform::Core::Ref<IncomingInvitationListItem>> items_;
};

}  // namespace Orvik
