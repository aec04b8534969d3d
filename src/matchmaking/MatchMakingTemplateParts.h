#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik {

// The pieces the matchmaking screens' templates are built from, as their serialized templates would
// read.
class MatchMakingTemplateParts {
public:
    using GameObject = Platform::Core::GameObject;
    using Vector2 = Platform::Math::Vector2;

    // A rectangle under `parent`.
    static GameObject* Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {});
    // Pictures and labels never take taps: the button under them does.
    static Platform::UI::Image* Picture(GameObject* go, Platform::Math::Color color);
    static Platform::UI::Text* Label(const std::string& name, GameObject* parent, const std::string& text, Vector2 size,
                                     Vector2 position = {});
    static UI::AsyncSprite* Sprite(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {});
    // Faded out and closed to input until shown: a 0.2-second alpha tween of the object's canvas group.
    template <class TFade = UI::FadeBehaviour>
    static TFade* AlphaFade(GameObject* go) {
        AlphaFadeParts(go);
        return go->AddComponent<TFade>();
    }
    // The canvas group, tween and binding such a fade drives.
    static void AlphaFadeParts(GameObject* go);
};

}  // namespace Orvik
