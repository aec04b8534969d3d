/*
 * Declares the component that LobbyBanner copies once per page. The banner calls Load with the
 * page's picture address and subscribes to OnClick; the item itself knows nothing of what a tap
 * does.
 */
#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/ui/ImageFromUrl.h"

namespace Orvik::Home {

// One page of the lobby banner: its picture and its tappable area.
class LobbyBannerItem : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::ImageFromUrl> imageFromUrl;
    Platform::Core::Ref<Platform::UI::Button> button;

    LobbyBannerItem() = default;
    // Copies both references as they are; RemapReferences then swaps them for the clone's own
    // objects.
    LobbyBannerItem(const LobbyBannerItem& other) : Behaviour(other), imageFromUrl(other.imageFromUrl), button(other.button) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClick() const;
    Platform::Async::Task<> Load(std::string url);
};

}  // namespace Orvik::Home
