#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/backend/GroupModels.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "src/matchmaking/IncomingInvitationView.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik {

// The list of team invitations the player has received, as the team controller holds them:
// accepting joins that team and closes the list, declining drops the invitation and shows the
// list again.
class IncomingInvitationPresenter : public Platform::Core::Behaviour,
                                    public UI::IPresenter,
                                    public UI::IBack,
                                    public Platform::DI::IInjectable {
public:
    using Invitation = Platform::Backend::GroupInvitation;

    // What the list reaches outside itself.
    struct Dependencies {
        std::function<std::vector<Invitation>()> incomingInvitations;
        std::function<Platform::Async::Task<>(Invitation)> acceptInvitation;
        std::function<Platform::Async::Task<>(Invitation)> declineInvitation;
        IncomingInvitationView::NameReader readPlayerName;
        std::string loadingText;
    };

    // Authored.
    Platform::Core::Ref<IncomingInvitationView> view;

    IncomingInvitationPresenter() = default;
    IncomingInvitationPresenter(const IncomingInvitationPresenter& other) : Behaviour(other), view(other.view) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { view = map.Map(view.get()); }

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(Dependencies dependencies);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;
    Platform::Async::Task<> HideAndDestroy();

    Platform::Async::Task<> UpdateList();
    Platform::Async::Task<> AcceptInvitation(Invitation invitation);
    Platform::Async::Task<> DeclineInvitation(Invitation invitation);

protected:
    void Start() override;

private:
    Platform::Async::Task<> StartInternal();

    Dependencies deps_;
    Platform::Async::TaskCompletionSource<> onInjected_;
    bool closing_ = false;
};

}  // namespace Orvik
