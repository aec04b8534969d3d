#pragma once
#include "platform/assets/AssetReference.h"
#include "src/addressable/AddressableExtension.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::Battle {

// A button's icon: loads the reference without waiting when it names an asset, else clears the
// icon. Nothing without an icon.
inline void ShowButtonIcon(UI::AsyncSprite* icon, const Platform::Assets::AssetReference& reference) {
    if (!icon) return;
    if (AddressableExtension::HasReference(reference))
        icon->Show(reference).Forget();
    else
        icon->Clear();
}

}  // namespace Orvik::Battle
