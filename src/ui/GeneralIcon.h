#pragma once
#include <string>

#include "platform/async/Task.h"
#include "src/ui/AsyncIcon.h"

namespace Orvik::Icon {

// A picture named by its own path (the icon path of a catalog item's custom data), loaded through
// a loader of its own. The newest call wins.
class GeneralIcon : public AsyncIcon {
public:
    GeneralIcon() = default;
    // A copy has a loader of its own.
    GeneralIcon(const GeneralIcon& other) : AsyncIcon(other) {}

    Platform::Async::Task<> SetIconPath(std::string path);

protected:
    void OnDestroy() override { spriteLoader.Dispose(); }

private:
    OwnSpriteLoader spriteLoader;
};

}  // namespace Orvik::Icon
