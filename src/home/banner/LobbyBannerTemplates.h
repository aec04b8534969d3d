#pragma once
#include "platform/core/GameObject.h"

namespace Orvik::Home {

class LobbyBanner;

// The banner strip as the home screen's template places it: a masked row of pages one template
// width apart, the page and dot templates, the dots' group and the shutter.
class LobbyBannerTemplates {
public:
    static LobbyBanner* Build(Platform::Core::GameObject* parent);
};

}  // namespace Orvik::Home
