#include "src/matchmaking/ChatSettingMenu.h"

#include "platform/core/GameObject.h"

namespace Orvik {

void ChatSettingMenu::RemapReferences(const Platform::Core::CloneMap& map) {
    viewProfileButton = map.Map(viewProfileButton.get());
}

Platform::Reactive::Observable<Platform::Reactive::Unit> ChatSettingMenu::OnViewProfileButtonClicked() {
    if (auto* button = viewProfileButton.get()) return button->OnClickAsObservable();
    return Platform::Reactive::Observable<Platform::Reactive::Unit>::Empty();
}

void ChatSettingMenu::Show() { gameObject()->SetActive(true); }

void ChatSettingMenu::Hide() { gameObject()->SetActive(false); }

}  // namespace Orvik
