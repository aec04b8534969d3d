#include "src/ui/ThemeLook.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/ThemeSprites.h"

namespace Orvik::UI {

using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::UI::Image;

namespace {

// The default text size, which no screen means to keep.
constexpr int kUnsetFontSize = 14;

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A tint that turns `from` into `to` (channels clamped, as tints only darken).
Color TintBetween(const Color& from, const Color& to) {
    auto ratio = [](float f, float t) { return f > 0.0f ? std::clamp(t / f, 0.0f, 1.0f) : 1.0f; };
    return {ratio(from.r, to.r), ratio(from.g, to.g), ratio(from.b, to.b), 1.0f};
}

// What an image shows at its middle: its colour times its texture's middle texel.
Color Shown(const Image& image) {
    Color c = image.color;
    if (auto sprite = image.loadedSprite(); sprite && sprite->texture() && !sprite->texture()->GetRawTextureData().empty()) {
        const auto& r = sprite->rect();
        c = Multiply(c, sprite->texture()->GetPixel(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2)));
    }
    return c;
}

bool Contains(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// A sprite with pixels to show; the shipped placeholders have only a size.
bool HasPicture(const Image& image) {
    auto sprite = image.loadedSprite();
    return sprite && sprite->texture() && !sprite->texture()->GetRawTextureData().empty();
}

// Pictures that something loads by address later (icons): they keep no painted surface, which
// the loaded sprite would replace by a white box.
bool LoadsItsPicture(const GameObject* go) {
    return go->name().find("Icon") != std::string::npos || go->GetComponent<AsyncSprite>() != nullptr;
}

bool IsTargetOf(const Image* image, const GameObject* go) {
    for (auto* selectable : go->GetComponents<Platform::UI::Selectable>())
        if (selectable->targetGraphic() == image) return true;
    return false;
}

}  // namespace

void ThemeLook::Surface(Image* image, ThemeColor role, ThemeShape shape) {
    const Theme& theme = Theme::Instance();
    auto* rect = image->rectTransform();
    const auto size = rect ? rect->rect().size() : Platform::Math::Vector2{};
    // An image that names a sprite keeps it (a placeholder, or loaded later) and takes the role as
    // its tint.
    if (!image->sprite.empty()) {
        image->color = theme.color(role);
        return;
    }
    if (auto sprite = ThemeSprites::Surface(role, shape, size.x, size.y)) {
        image->SetSprite(std::move(sprite));
        image->color = Color::white();
    } else {
        image->color = theme.color(role);
    }
}

void ThemeLook::Button(Platform::UI::Button* button, Image* image, bool primary) {
    const Theme& theme = Theme::Instance();
    const ThemeColor role = primary ? ThemeColor::ButtonPrimary : ThemeColor::ButtonNormal;
    if (image) Surface(image, role, ThemeShape::Button);
    if (!button) return;
    const Color normal = theme.color(role);
    button->colors.pressedColor = TintBetween(normal, theme.color(ThemeColor::ButtonPressed));
    Color disabled = TintBetween(normal, theme.color(ThemeColor::ButtonDisabled));
    disabled.a = 0.8f;
    button->colors.disabledColor = disabled;
}

void ThemeLook::TextOn(Platform::UI::Text* text, const Color& under, ThemeFont font) {
    const Theme& theme = Theme::Instance();
    const Color ground = Theme::Composite(under, theme.color(ThemeColor::ScreenBackground));
    const Color current = Theme::Composite(text->color, ground);
    if (text->color.a < 1.0f || Theme::ContrastRatio(current, ground) < Theme::MinTextContrast) text->color = theme.TextColorOn(ground);
    if (text->fontSize == kUnsetFontSize) text->fontSize = theme.fontSize(font);
}

Color ThemeLook::ColorUnder(const GameObject* go) {
    std::vector<const GameObject*> chain;
    for (auto* t = go ? go->transform() : nullptr; t; t = t->parent()) chain.push_back(t->gameObject());
    Color under = Theme::Instance().color(ThemeColor::ScreenBackground);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto* image : (*it)->GetComponents<Image>())
            if (image->enabled()) under = Theme::Composite(Shown(*image), under);
    return under;
}

bool ThemeLook::IsPrimaryAction(std::string_view buttonName) {
    constexpr std::string_view kMainActions[] = {"DecideButton",      "ConfirmButton", "HomeBattleButton",
                                                 "NormalMatchButton", "StartButton",   "NextBattle"};
    return std::find(std::begin(kMainActions), std::end(kMainActions), buttonName) != std::end(kMainActions);
}

void ThemeLook::Apply(GameObject* root) {
    // Images first: the texts read against the surfaces painted here. A toggle's mark before the
    // rest, which would take it for a panel.
    for (auto* toggle : root->GetComponentsInChildren<Platform::UI::Toggle>(true))
        if (auto* mark = dynamic_cast<Image*>(toggle->graphic()); mark && mark->color == Color::white() && !HasPicture(*mark))
            Surface(mark, ThemeColor::ToggleOn, ThemeShape::Toggle);
    for (auto* image : root->GetComponentsInChildren<Image>(true)) {
        auto* go = image->gameObject();
        if (go == root || HasPicture(*image)) continue;
        // An icon's alpha says whether its picture has come (IconAlpha): only its colour is ours.
        if (LoadsItsPicture(go) && !go->GetComponent<Platform::UI::Selectable>()) {
            if (image->color.r == 1.0f && image->color.g == 1.0f && image->color.b == 1.0f) {
                const Color& icon = Theme::Instance().color(ThemeColor::Icon);
                image->color = Color(icon.r, icon.g, icon.b, image->color.a);
            }
            continue;
        }
        if (!(image->color == Color::white())) continue;
        const std::string& name = go->name();
        if (auto* button = go->GetComponent<Platform::UI::Button>(); button && button->targetGraphic() == image) {
            ThemeLook::Button(button, image, IsPrimaryAction(name));
        } else if (IsTargetOf(image, go) && go->GetComponent<Platform::UI::Toggle>()) {
            Surface(image, ThemeColor::ToggleOff, ThemeShape::Toggle);
        } else if (image->type == Image::Type::Filled || Contains(name, "Fill")) {
            Surface(image, ThemeColor::GaugeFill, ThemeShape::Gauge);
        } else if (Contains(name, "Badge")) {
            Surface(image, ThemeColor::Badge, ThemeShape::Badge);
        } else if (Contains(name, "Icon")) {
            Surface(image, ThemeColor::Icon, ThemeShape::Icon);
        } else if (Contains(name, "Tab")) {
            Surface(image, ThemeColor::TabNormal, ThemeShape::Tab);
        } else if (Contains(name, "Gauge") || Contains(name, "Bar")) {
            Surface(image, ThemeColor::GaugeBack, ThemeShape::Gauge);
        } else if (IsTargetOf(image, go)) {
            Surface(image, ThemeColor::ButtonNormal, ThemeShape::Button);
        } else {
            Surface(image, ThemeColor::Panel, ThemeShape::Panel);
        }
    }
    for (auto* text : root->GetComponentsInChildren<Platform::UI::Text>(true)) TextOn(text, ColorUnder(text->gameObject()));
}

}  // namespace Orvik::UI
