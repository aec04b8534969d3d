#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/Button.h"

namespace Orvik {

// The small popup menu of a chat comment or a result row: view profile (block and report come with
// the chat screens). It holds the backend id of the player it concerns.
class ChatSettingMenu : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Button> viewProfileButton;

    ChatSettingMenu() = default;
    ChatSettingMenu(const ChatSettingMenu& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    const std::string& PlayerId() const { return playerId_; }
    void SetPlayerId(std::string playerId) { playerId_ = std::move(playerId); }

    // One element per click of the view-profile button; empty without the button.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnViewProfileButtonClicked();

    // Switch the menu's own object on or off.
    void Show();
    void Hide();

private:
    std::string playerId_;
};

}  // namespace Orvik
