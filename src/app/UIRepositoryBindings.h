#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Orvik {

// Binds what the icons, detail popups and web views read (src/ui/WidgetRepositories.h) over the
// data layer's repositories bound in the same container, each resolved when first used.
class UIRepositoryBindings {
public:
    static void Install(Platform::DI::DiContainer& container);
};

}  // namespace Orvik
