/*
 * Checks how an icon without a picture is marked with its role's colour and the first character of
 * a name. The first test gives plain strings to the function that picks the initial, among them
 * malformed UTF-8. The second marks one image several times, so that it also covers the change of
 * name, role and sprite on an icon already marked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture2D.h"
#include "src/ui/ThemeIcon.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Orvik::UI::Theme;
using Orvik::UI::ThemeColor;
using Orvik::UI::ThemeIcon;
using Platform::Core::GameObject;

TEST(ThemeIconTest, TheInitialIsTheNamesFirstWholeCharacter) {
    // An ASCII letter is put in upper case, as "smoke charm" gives "S", while "é" stays as it is.
    // Characters of several bytes are kept whole: "葵" takes three. An empty name, a leading space
    // or bytes that are not valid UTF-8 give "?" rather than a broken piece of text.
    const struct {
        std::string name, initial;
    } cases[] = {
        {"smoke charm", "S"},      {"Onibi", "O"},          {"葵", "葵"},
        {"\xF0\x9F\x94\x94 bell", "\xF0\x9F\x94\x94"},  // four bytes
        {"é", "é"},                {"", "?"},               {" lead", "?"},
        {"\xE3\x81", "?"},  // cut short
        {"\xE3\x41\x41", "?"},  // not a continuation
        {"\x80x", "?"},      // a lone continuation byte
        {"\xC0\x80", "?"},   // an overlong form
        {"\xF8\x88\x80\x80", "?"},  // past the last character
    };
    for (const auto& c : cases) EXPECT_EQ(ThemeIcon::Initial(c.name), c.initial) << c.name;
}

class ThemeIconFixture : public Orvik::Testing::EngineFixture {
protected:
    // The size is set before marking, as the initial's font size is expected to fit it.
    static Platform::UI::Image* IconImage(float size) {
        auto* go = GameObject::Create("Icon");
        go->AddComponent<Platform::UI::RectTransform>()->SetSizeDelta({size, size});
        return go->AddComponent<Platform::UI::Image>();
    }
    // Includes inactive texts, so a second initial left behind and switched off would still be
    // counted.
    static std::vector<Platform::UI::Text*> Initials(Platform::UI::Image* image) {
        return image->gameObject()->GetComponentsInChildren<Platform::UI::Text>(true);
    }
};

TEST_F(ThemeIconFixture, APlaceholderShowsItsRolesColourAndAReadableInitialAndAPictureShowsAlone) {
    auto* image = IconImage(100.0f);
    // Alpha is 0 before the mark, so a mark that wrote the role's own alpha would make the icon
    // appear at once.
    image->color.a = 0.0f;  // fading in
    ThemeIcon::Mark(image, "ren", ThemeColor::Survivor);
    const auto& theme = Theme::Instance();
    const auto& survivor = theme.color(ThemeColor::Survivor);
    EXPECT_EQ(image->color, Platform::Math::Color(survivor.r, survivor.g, survivor.b, 0.0f)) << "its alpha stays its fade's";
    auto initials = Initials(image);
    ASSERT_EQ(initials.size(), 1u);
    EXPECT_EQ(initials[0]->text(), "R");
    EXPECT_FALSE(initials[0]->raycastTarget) << "the icon's button takes the click";
    // For an icon of 100 by 100 the initial is 55 high.
    EXPECT_EQ(initials[0]->fontSize, 55);
    // Every colour an icon takes keeps its initial readable.
    for (auto role : {ThemeColor::Icon, ThemeColor::Killer, ThemeColor::Survivor, ThemeColor::OtherCharacter}) {
        ThemeIcon::Mark(image, "ren", role);
        // A role's colour may be translucent, so the contrast is measured against what is seen
        // once it lies over the screen background.
        const auto under = Theme::Composite(theme.color(role), theme.color(ThemeColor::ScreenBackground));
        EXPECT_GE(Theme::ContrastRatio(initials[0]->color, under), Theme::MinTextContrast) << Theme::Name(role);
    }

    // Shown again for another name: the same initial object, its new letter.
    ThemeIcon::Mark(image, "Aoi", ThemeColor::Killer);
    initials = Initials(image);
    ASSERT_EQ(initials.size(), 1u);
    EXPECT_EQ(initials[0]->text(), "A");

    // A picture with pixels needs no initial.
    auto texture = std::make_shared<Platform::UI::Texture2D>(2, 2, Platform::UI::TextureFormat::RGBA32, false);
    // 2 by 2 pixels of four bytes each make the 16 bytes passed here.
    texture->LoadRawTextureData(std::vector<std::uint8_t>(16, 200));
    image->SetSprite(Platform::UI::Sprite::Create(texture, Platform::Math::Rect(0, 0, 2, 2), {0.5f, 0.5f}));
    ThemeIcon::Mark(image, "Aoi", ThemeColor::Killer);
    // The initial from the earlier marks is still there but switched off, so the pointer in
    // `initials` can be used to check it.
    EXPECT_FALSE(initials[0]->gameObject()->activeSelf());
    // The variants of a role take the colour of their side: an immortal killer that of the killer,
    // a mimic that of the survivor.
    EXPECT_EQ(ThemeIcon::ColorOf(Orvik::MasterData::InGameCharacterRole::ImmortalKiller), ThemeColor::Killer);
    EXPECT_EQ(ThemeIcon::ColorOf(Orvik::MasterData::InGameCharacterRole::MimicSurvivor), ThemeColor::Survivor);
}

}  // namespace
