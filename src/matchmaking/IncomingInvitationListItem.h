#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/data/DateTime.h"
#include "src/ui/DateTimeText.h"

namespace Orvik {

// One received team invitation: who sent it, when, and accept and decline.
class IncomingInvitationListItem : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Button> acceptButton;
    Platform::Core::Ref<Platform::UI::Button> declineButton;
    Platform::Core::Ref<Platform::UI::Text> playerNameText;
    Platform::Core::Ref<UI::DateTimeText> invitedAtText;

    IncomingInvitationListItem() = default;
    IncomingInvitationListItem(const IncomingInvitationListItem& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The name reads `text` and the date "----" until Set.
    void Loading(const std::string& text);
    void Set(const std::string& playerName, const DateTimeOffset& invitedAt);

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnAcceptButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDeclineButtonClicked() const;
};

}  // namespace Orvik
