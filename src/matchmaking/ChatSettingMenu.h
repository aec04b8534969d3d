#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"

namespace Orvik::Chat {

// The small popup of a chat comment or a result row: view the player's profile, block, report.
// Shown and hidden by switching its object.
class ChatSettingMenu : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Button> viewProfileButton;
    Platform::Core::Ref<Platform::UI::Button> blockButton;
    Platform::Core::Ref<Platform::UI::Button> reportButton;
    // The player the menu is about.
    std::string BackendId;

    ChatSettingMenu() = default;
    ChatSettingMenu(const ChatSettingMenu& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Empty streams for an unset button.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnViewProfileButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnBlockButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnReportButtonClicked() const;
};

}  // namespace Orvik::Chat
