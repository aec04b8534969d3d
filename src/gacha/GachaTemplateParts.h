#pragma once
#include <string>

#include "platform/math/Vector2.h"
#include "platform/math/Color.h"

namespace Platform::Core {
class GameObject;
}  // namespace Platform::Core
namespace Platform::UI {
class Image;
}  // namespace Platform::UI
namespace Orvik::UI {
class AsyncSprite;
}  // namespace Orvik::UI
namespace Orvik::Icon {
class CurrencyIcon;
class RarityIcon;
}  // namespace Orvik::Icon

namespace Orvik {

class GachaLimit;
class LimitObject;

// The pieces the gacha screen's and the staged draw's templates share, built in code as their
// serialized templates would read.
class GachaTemplateParts {
public:
    // A flat picture that takes no touches.
    static Platform::UI::Image* Picture(const std::string& name, Platform::Core::GameObject* parent, Platform::Math::Vector2 size,
                                        Platform::Math::Vector2 position, Platform::Math::Color color);
    // A picture whose sprite is loaded by address.
    static UI::AsyncSprite* SpriteNode(const std::string& name, Platform::Core::GameObject* parent, Platform::Math::Vector2 size,
                                       Platform::Math::Vector2 position = {});
    static Icon::CurrencyIcon* CurrencyIconNode(const std::string& name, Platform::Core::GameObject* parent, Platform::Math::Vector2 position);
    static Icon::RarityIcon* RarityIconNode(const std::string& name, Platform::Core::GameObject* parent, Platform::Math::Vector2 position);
    // One guarantee mark: its count and one or two rarities.
    static LimitObject* LimitMark(const std::string& name, Platform::Core::GameObject* parent, Platform::Math::Vector2 position);
    // The guarantee counter: the count drawn, the marks up to the top one and the gauge.
    static GachaLimit* GachaLimitView(Platform::Core::GameObject* parent, Platform::Math::Vector2 position = {});
};

}  // namespace Orvik
