/*
 * Makes the icon transparent, loads the sprite for the path, and fades it in if the load reports
 * success and the component still exists.
 */
#include "src/ui/GeneralIcon.h"

namespace Orvik::Icon {

Platform::Async::Task<> GeneralIcon::SetIconPath(std::string path) {
    Platform::Core::Ref<GeneralIcon> self(this);
    SetIconAlpha(0.0f);
    auto load = spriteLoader.Load(icon, Platform::Assets::RuntimeKey(std::move(path)));
    const bool shown = co_await load;
    if (shown && self) FadeInShown();
}

}  // namespace Orvik::Icon
