/*
 * Decides whether an icon shows its loaded picture or a coloured shape with one character over it,
 * and maps a character's side to that shape's colour. Mark does the painting and asks Initial for
 * the character; ColorOf yields a theme role that can be handed to Mark. Nothing is remembered
 * between calls except in the scene: Mark finds the child text it made before by its name, so it
 * can run again on the same image.
 */
#include "src/ui/ThemeIcon.h"

#include <algorithm>
#include <cctype>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/ui/RectPlacement.h"

namespace Orvik::UI {

using Platform::Core::GameObject;

std::string ThemeIcon::Initial(std::string_view name) {
    const auto lead = static_cast<unsigned char>(name.empty() ? 0 : name[0]);
    if (lead == 0) return "?";
    // The name is not trimmed: " Key" starts with a space, which isgraph refuses, so it gives "?"
    // and not a blank.
    if (lead < 0x80) return std::isgraph(lead) ? std::string(1, static_cast<char>(std::toupper(lead))) : "?";
    // Lead bytes of two, three and four byte sequences; the rest (continuations, overlong forms,
    // past U+10FFFF) start no character.
    const std::size_t length = lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3 : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
    // Checked before the loop, which would otherwise read past a sequence cut short by the end of
    // the name.
    if (length == 0 || name.size() < length) return "?";
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) return "?";
    return std::string(name.substr(0, length));
}

ThemeColor ThemeIcon::ColorOf(MasterData::InGameCharacterRole role) {
    switch (role) {
        case MasterData::InGameCharacterRole::Killer:
        case MasterData::InGameCharacterRole::ImmortalKiller: return ThemeColor::Killer;
        case MasterData::InGameCharacterRole::Survivor:
        case MasterData::InGameCharacterRole::MimicSurvivor: return ThemeColor::Survivor;
        default: return ThemeColor::OtherCharacter;
    }
}

void ThemeIcon::Mark(Platform::UI::Image* image, std::string_view name, ThemeColor role) {
    if (!image) return;
    auto* go = image->gameObject();
    Platform::UI::Text* initial = nullptr;
    for (int i = 0; i < go->transform()->childCount() && !initial; ++i)
        if (auto* child = go->transform()->GetChild(i)->gameObject(); child->name() == InitialName)
            initial = child->GetComponent<Platform::UI::Text>();
    const auto sprite = image->loadedSprite();
    const bool picture = sprite && sprite->texture() && !sprite->texture()->GetRawTextureData().empty();
    if (picture) {
        // Hidden, not destroyed, so a later call without a picture finds it and switches it on
        // again.
        if (initial) initial->gameObject()->SetActive(false);
        return;
    }
    const Theme& theme = Theme::Instance();
    const auto& shown = theme.color(role);
    // The alpha stays the icon's: it fades in when its load ends.
    image->color = {shown.r, shown.g, shown.b, image->color.a};
    if (!initial) {
        auto* object = GameObject::Create(InitialName, go->transform());
        object->AddComponent<Platform::UI::RectTransform>();
        RectPlacement::Fill(object);
        initial = object->AddComponent<Platform::UI::Text>();
        initial->raycastTarget = false;
        initial->alignment = Platform::UI::TextAnchor::MiddleCenter;
    }
    initial->gameObject()->SetActive(true);
    const auto* rect = image->rectTransform();
    const float height = rect ? rect->rect().height : 0.0f;
    // A height of 40 gives 22; a height of 10 gives 5, raised to MinFontSize, as is the 0 of an
    // icon without a rectangle.
    initial->fontSize = std::clamp(static_cast<int>(height * InitialShare), Theme::MinFontSize, Theme::MaxFontSize);
    // TextColorOn needs an opaque colour, hence the composite. It takes the theme's alpha, not the
    // icon's, so the choice does not change while the icon fades in.
    initial->color = theme.TextColorOn(Theme::Composite(shown, theme.color(ThemeColor::ScreenBackground)));
    initial->SetText(Initial(name));
}

}  // namespace Orvik::UI
