/*
 * Checks the icon widgets, from the bare AsyncSprite up to the icons for characters, items,
 * currencies, profiles and ranks. The icons hand an asset reference to an AsyncSprite, which loads
 * it and puts the result on its Image; tests start a setter, pump frames until its task ends, then
 * read the shown sprite and the alpha. Several checks are made before any frame runs, to separate
 * what a setter does at once from what it does after loading. Failures are read as text through
 * Outcome, where "ok" means success.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CharacterIcon.h"
#include "src/ui/CharacterSkinIcon.h"
#include "src/ui/CurrencyIcon.h"
#include "src/ui/GeneralIcon.h"
#include "src/ui/ItemIcon.h"
#include "src/ui/PlayerRankIcon.h"
#include "src/ui/ProfileIcon.h"
#include "src/ui/ProfileTitleIcon.h"
#include "src/ui/RarityIcon.h"
#include "src/ui/RankNumber.h"
#include "src/ui/Theme.h"
#include "src/ui/TicketIcon.h"
#include "src/ui/WinCountRankIcon.h"
#include "tests/ui/WidgetFixture.h"

namespace {

using namespace Orvik;
using namespace Orvik::Icon;
using Orvik::UI::AsyncSprite;
using Platform::Assets::AssetReference;
using Platform::Core::GameObject;

// Adds builders for sprites and icons to the widget fixture. The objects they make belong to the
// scene, so the returned pointers are not owned by the test.
class IconTest : public Testing::WidgetFixture {
protected:
    // An image and its AsyncSprite on an object of their own.
    static AsyncSprite* MakeSprite(const std::string& name = "Sprite", Platform::Core::Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        auto* sprite = go->AddComponent<AsyncSprite>();
        sprite->icon = go->AddComponent<Platform::UI::Image>();
        return sprite;
    }
    // An icon with its AsyncSprite set before it wakes, as a template sets it.
    template <class T>
    static T* MakeIcon(GameObject* parent = nullptr) {
        auto* go = GameObject::Create("Icon", parent ? parent->transform() : nullptr);
        go->SetActive(false);
        auto* icon = go->AddComponent<T>();
        icon->icon = MakeSprite("Image", go->transform());
        // The icon wakes here, with its sprite already set. Under an inactive parent it stays
        // asleep until that parent is activated, which the inactive-icon test relies on.
        go->SetActive(true);
        return icon;
    }
};

TEST_F(IconTest, OfTwoQuickShowsTheNewestWinsAndClearThenShowShowsAgain) {
    auto* sprite = MakeSprite();
    auto first = sprite->Show(AssetReference("Sprites/Item"));
    auto second = sprite->Show(AssetReference("Sprites/Skin"));
    ASSERT_TRUE(RunUntilDone(first));
    ASSERT_TRUE(RunUntilDone(second));
    // The overtaken request ends normally: its caller sees success, although its sprite is not the
    // one left showing.
    EXPECT_EQ(Outcome(first), "ok");
    EXPECT_EQ(Shown(sprite), "Sprites/Skin");

    sprite->Clear();
    EXPECT_EQ(Shown(sprite), "");
    EXPECT_EQ(sprite->Image()->sprite, "");
    sprite->Clear();  // nothing to take off
    // The same reference as before Clear must be loaded again, so Clear has to forget what was
    // shown as well as empty the image.
    auto again = sprite->Show(AssetReference("Sprites/Skin"));
    ASSERT_TRUE(RunUntilDone(again));
    EXPECT_EQ(Shown(sprite), "Sprites/Skin");

    auto missing = sprite->Show(AssetReference("Sprites/Nothing"));
    ASSERT_TRUE(RunUntilDone(missing));
    EXPECT_NE(Outcome(missing).find("Sprites/Nothing"), std::string::npos);
    // A failed load leaves the former sprite on the image.
    EXPECT_EQ(Shown(sprite), "Sprites/Skin");
    auto retried = sprite->Show(AssetReference("Sprites/Item"));  // a request after a failure is tried again
    ASSERT_TRUE(RunUntilDone(retried));
    EXPECT_EQ(Shown(sprite), "Sprites/Item");
}

TEST_F(IconTest, ASpriteWhoseLoadTheDestructionOvertookNeverReachesItsImage) {
    auto* sprite = MakeSprite();
    auto* image = GameObject::Create("Elsewhere")->AddComponent<Platform::UI::Image>();
    // The image sits on another object, so it outlives the sprite component and would reveal a
    // late write.
    sprite->icon = image;
    auto load = sprite->Show(AssetReference("Sprites/Item"));
    // Destroyed before a frame has run, while the load is still pending. The task must still end,
    // and without an error.
    Platform::Core::Object::Destroy(sprite);
    ASSERT_TRUE(RunUntilDone(load));
    EXPECT_EQ(Outcome(load), "ok");
    EXPECT_EQ(image->loadedSprite(), nullptr);
}

TEST_F(IconTest, ASetterTurnsTheImageTransparentAndFadesItInOnceItsSpriteIsOn) {
    auto* icon = MakeIcon<CharacterIcon>();
    // Starts opaque, so the zero read right after the call shows that the setter itself made the
    // image transparent, before any frame.
    icon->icon->Image()->color = {0.5f, 0.5f, 0.5f, 1.0f};
    auto set = icon->SetCharacter(Character);
    EXPECT_EQ(AlphaOf(icon->icon.get()), 0.0f);
    ASSERT_TRUE(RunUntilDone(set));
    EXPECT_EQ(Outcome(set), "ok");
    EXPECT_EQ(Shown(icon->icon.get()), "Sprites/Chara/Small");
    EXPECT_LT(AlphaOf(icon->icon.get()), 1.0f);  // the fade is started, not awaited
    // At 60 frames a second the fade takes 12 frames; the thirteenth leaves room for its start.
    RunFrames(13);                               // 0.2 s
    EXPECT_FLOAT_EQ(AlphaOf(icon->icon.get()), 1.0f);
    // The placeholder sprite has no pixels: the image takes its side's colour and the name's initial.
    const auto& color = icon->icon->Image()->color;
    const auto& theme = UI::Theme::Instance();
    // The test accepts either side's colour, as it does not fix which side the character is on,
    // and compares the red part alone.
    EXPECT_TRUE(color.r == theme.color(UI::ThemeColor::Killer).r || color.r == theme.color(UI::ThemeColor::Survivor).r) << color.r;
    auto* initial = icon->icon->gameObject()->transform()->childCount() > 0
                        ? icon->icon->gameObject()->transform()->GetChild(0)->gameObject()->GetComponent<Platform::UI::Text>()
                        : nullptr;
    ASSERT_NE(initial, nullptr);
    EXPECT_FALSE(initial->text().empty());

    // Vertical: the standing picture, or, for a record without one, the sprite it had, faded back in.
    icon->iconType = CharacterIcon::IconType::Vertical;
    auto standing = icon->SetCharacter(Character);
    ASSERT_TRUE(RunUntilDone(standing));
    EXPECT_EQ(Shown(icon->icon.get()), "Sprites/Chara/Stand");
    auto none = icon->SetCharacter(CharacterWithoutStanding);
    // A record without a standing picture is no error: the call succeeds and keeps the earlier
    // sprite. The alpha must still come back to 1, or the icon would stay invisible.
    ASSERT_TRUE(RunUntilDone(none));
    EXPECT_EQ(Outcome(none), "ok");
    EXPECT_EQ(Shown(icon->icon.get()), "Sprites/Chara/Stand");
    RunFrames(13);
    EXPECT_FLOAT_EQ(AlphaOf(icon->icon.get()), 1.0f);

    // An icon type outside the enum fails with exactly this name as its message.
    icon->iconType = static_cast<CharacterIcon::IconType>(7);
    auto bad = icon->SetCharacter(Character);
    ASSERT_TRUE(RunUntilDone(bad));
    EXPECT_EQ(Outcome(bad), "iconType");
    // An id without a record must fail too; the wording is left open.
    auto unknown = MakeIcon<CharacterIcon>()->SetCharacter("c0000000-0000-4000-8000-0000000000ff");
    ASSERT_TRUE(RunUntilDone(unknown));
    EXPECT_NE(Outcome(unknown), "ok");
}

TEST_F(IconTest, AnIconSetWhileInactiveShowsAtFullAlphaWhenItIsFirstActivated) {
    auto* parent = GameObject::Create("Inactive");
    parent->SetActive(false);
    auto* icon = MakeIcon<ItemIcon>(parent);
    // With no fade time, the full alpha expected below cannot come from a tween still running.
    icon->iconFadeTime = 0.0f;
    auto set = icon->SetItem(Item);
    ASSERT_TRUE(RunUntilDone(set));
    EXPECT_EQ(Outcome(set), "ok");
    // Overwrites the alpha after the setter has finished, so the later value of 1 must come from
    // the first activation, which has to know that an icon was set.
    icon->icon->Image()->color.a = 0.0f;  // as authored
    parent->SetActive(true);
    EXPECT_FLOAT_EQ(AlphaOf(icon->icon.get()), 1.0f);

    // One never set starts transparent.
    auto* fresh = MakeIcon<ItemIcon>();
    EXPECT_FLOAT_EQ(AlphaOf(fresh->icon.get()), 0.0f);
}

TEST_F(IconTest, TheKindSpecificSettersLoadTheirSpriteAndKeepTheirOwnRules) {
    // The skin ends only when its rarity badge has loaded too.
    auto* skin = MakeIcon<CharacterSkinIcon>();
    // The badge is a child of the skin icon with its own image, and its map holds just the rarity
    // this test needs.
    auto* badge = MakeIcon<RarityIcon>(skin->gameObject());
    badge->iconMap[MasterData::Rarity::SS] = AssetReference(std::string(UI::UITemplates::RarityIconPrefix) + "SS.png");
    skin->rarityIcon = badge;
    auto setSkin = skin->SetSkin(Skin);
    ASSERT_TRUE(RunUntilDone(setSkin));
    EXPECT_EQ(Shown(skin->icon.get()), "Sprites/Skin");
    // No further frame is run between the two checks, so the badge's load must be part of the task
    // awaited above.
    EXPECT_EQ(Shown(badge->icon.get()), std::string(UI::UITemplates::RarityIconPrefix) + "SS.png");
    // Without a badge the skin still loads and succeeds.
    auto* bare = MakeIcon<CharacterSkinIcon>();
    auto bareSkin = bare->SetSkin(Skin);
    ASSERT_TRUE(RunUntilDone(bareSkin));
    EXPECT_EQ(Outcome(bareSkin), "ok");

    // A code already shown changes nothing; a code the map lacks fails once and is then shown as done.
    auto* currency = MakeIcon<CurrencyIcon>();
    currency->iconMap["GD"] = AssetReference(std::string(UI::UITemplates::CurrencyIconPrefix) + "GD.png");
    auto gold = currency->SetCurrency("GD");
    ASSERT_TRUE(RunUntilDone(gold));
    // Lets the fade finish first. A repeated call that restarted it would drop the alpha below 1
    // and fail the check that follows.
    RunFrames(13);
    auto repeat = currency->SetCurrency("GD");
    // Already complete without a frame: the same code starts no new load.
    EXPECT_TRUE(repeat.IsCompleted());
    EXPECT_FLOAT_EQ(AlphaOf(currency->icon.get()), 1.0f);
    auto unknown = currency->SetCurrency("XX");
    ASSERT_TRUE(RunUntilDone(unknown));
    EXPECT_NE(Outcome(unknown).find("XX"), std::string::npos);
    // After the failure the image stays transparent, so the previous currency is not shown under
    // the wrong code.
    EXPECT_FLOAT_EQ(AlphaOf(currency->icon.get()), 0.0f);
    // The failed code counts as the current one, so asking again returns at once and does not
    // report the error a second time. A caller must not take this as proof that the sprite exists.
    EXPECT_TRUE(currency->SetCurrency("XX").IsCompleted());

    auto* rarity = MakeIcon<RarityIcon>();
    // This icon's map was left empty, so the lookup must fail.
    auto noMap = rarity->SetRarity(MasterData::Rarity::UR);
    ASSERT_TRUE(RunUntilDone(noMap));
    EXPECT_NE(Outcome(noMap), "ok");

    // An empty title id shows the default title; without an image nothing loads.
    auto* title = GameObject::Create("Title")->AddComponent<UI::ProfileTitleIcon>();
    title->titleImage = MakeSprite("TitleImage", title->transform());
    auto defaultTitle = title->Set("");
    ASSERT_TRUE(RunUntilDone(defaultTitle));
    EXPECT_EQ(Shown(title->titleImage.get()), "Sprites/Title/Default");
    // Has no title image, and the setter must accept that and finish without an error.
    auto* imageless = GameObject::Create("Plain")->AddComponent<UI::ProfileTitleIcon>();
    auto plain = imageless->Set(OtherTitle);
    ASSERT_TRUE(RunUntilDone(plain));
    EXPECT_EQ(Outcome(plain), "ok");
}

TEST_F(IconTest, OfTwoQuickIconPathsTheSecondIsShownAndTicketsTakeTheirCatalogIconPath) {
    auto* general = MakeIcon<GeneralIcon>();
    auto first = general->SetIconPath("Sprites/Item");
    // Requested before the first path has loaded; both tasks end, and the second path decides the
    // sprite.
    auto second = general->SetIconPath("Sprites/Custom");
    ASSERT_TRUE(RunUntilDone(first));
    ASSERT_TRUE(RunUntilDone(second));
    EXPECT_EQ(Shown(general->icon.get()), "Sprites/Custom");

    // The sprite path comes from the JSON attached to the catalog item, so the catalog has to be
    // filled before SetTicket runs.
    repositories->catalog["ticket"] = CatalogItem("ticket", "Ticket", R"({"IconPath": "Sprites/Ticket"})");
    auto* ticket = MakeIcon<TicketIcon>();
    // The same fake fills both parameters, so the ticket's data comes from `repositories` on
    // either route.
    ticket->Inject(repositories, repositories);
    auto shown = ticket->SetTicket("ticket");
    ASSERT_TRUE(RunUntilDone(shown));
    EXPECT_EQ(Shown(ticket->icon.get()), "Sprites/Ticket");
    auto missing = ticket->SetTicket("nothing");
    ASSERT_TRUE(RunUntilDone(missing));
    // The message must name the id that was not found.
    EXPECT_NE(Outcome(missing).find("nothing"), std::string::npos);
}

// Adds a profile icon made of three layers: frame background, picture and frame foreground. The
// inherited tests are not run again, since gtest ties each test to the fixture it names.
class ProfileIconTest : public IconTest {
protected:
    void SetUp() override {
        IconTest::SetUp();
        auto* go = GameObject::Create("Profile");
        icon = go->AddComponent<ProfileIcon>();
        icon->frameBgImage = MakeSprite("FrameBg", go->transform());
        icon->iconImage = MakeSprite("Icon", go->transform());
        icon->frameFgImage = MakeSprite("FrameFg", go->transform());
    }
    // `background` is whether the background image is enabled, which is separate from the sprite
    // it holds: a disabled image can still have one loaded.
    void Expect(const std::string& iconShown, const std::string& bg, const std::string& fg, bool background) {
        EXPECT_EQ(Shown(icon->iconImage.get()), iconShown);
        EXPECT_EQ(Shown(icon->frameBgImage.get()), bg);
        EXPECT_EQ(Shown(icon->frameFgImage.get()), fg);
        EXPECT_EQ(icon->frameBgImage->Image()->enabled(), background);
    }
    ProfileIcon* icon = nullptr;
};

TEST_F(ProfileIconTest, EmptyIdsShowTheDefaultsAndTheModesSwitchTheFrame) {
    auto defaults = icon->Set("", "");
    ASSERT_TRUE(RunUntilDone(defaults));
    Expect("Sprites/Icon/Default", "Sprites/Frame/DefaultBg", "Sprites/Frame/DefaultFg", true);
    // An empty id is replaced by the default before it is recorded, so the current id is never
    // read back as an empty string here.
    EXPECT_EQ(icon->CurrentIconId(), std::optional<std::string>(DefaultIcon));
    EXPECT_EQ(icon->CurrentFrameId(), std::optional<std::string>(DefaultFrame));
    EXPECT_FLOAT_EQ(AlphaOf(icon->frameFgImage.get()), 1.0f);  // the frame at once, no fade

    auto iconOnly = icon->SetIconOnly(OtherIcon);
    ASSERT_TRUE(RunUntilDone(iconOnly));
    EXPECT_FALSE(icon->frameBgImage->Image()->enabled());
    // The two frame layers are hidden differently: the background is disabled, while the
    // foreground is made transparent.
    EXPECT_FLOAT_EQ(AlphaOf(icon->frameFgImage.get()), 0.0f);
    EXPECT_EQ(icon->CurrentIconId(), std::optional<std::string>(OtherIcon));
    // In this mode no frame counts as current, although one was shown before.
    EXPECT_EQ(icon->CurrentFrameId(), std::nullopt);

    auto frameOnly = icon->SetFrameOnly(OtherFrame);
    ASSERT_TRUE(RunUntilDone(frameOnly));
    // The picture's sprite is still the one loaded by the icon-only call; it is hidden through its
    // alpha, checked next. The background must be enabled again.
    Expect("Sprites/Icon/Other", "Sprites/Frame/OtherBg", "Sprites/Frame/OtherFg", true);
    EXPECT_FLOAT_EQ(AlphaOf(icon->iconImage.get()), 0.0f);
    EXPECT_FLOAT_EQ(AlphaOf(icon->frameBgImage.get()), 1.0f);
    EXPECT_EQ(icon->CurrentIconId(), std::nullopt);
    EXPECT_EQ(icon->CurrentFrameId(), std::optional<std::string>(OtherFrame));

    // An unknown id fails and keeps the ids recorded.
    auto unknown = icon->Set("c0000000-0000-4000-8000-0000000000ff", "");
    ASSERT_TRUE(RunUntilDone(unknown));
    EXPECT_NE(Outcome(unknown), "ok");
    EXPECT_EQ(icon->CurrentFrameId(), std::optional<std::string>(OtherFrame));
}

TEST_F(ProfileIconTest, WithoutTheFrameForegroundTheFrameStaysTransparentAndUnloaded) {
    // Destroy takes effect with the frame run below, so the setter then meets a foreground that is
    // gone.
    Platform::Core::Object::Destroy(icon->frameFgImage->gameObject());
    RunFrames(1);
    auto set = icon->Set(OtherIcon, OtherFrame);
    ASSERT_TRUE(RunUntilDone(set));
    EXPECT_EQ(Outcome(set), "ok");
    // The frame is shown whole or not at all: without its foreground, the background is not loaded
    // either. The picture does not depend on it and still appears.
    EXPECT_EQ(Shown(icon->frameBgImage.get()), "");
    EXPECT_FLOAT_EQ(AlphaOf(icon->frameBgImage.get()), 0.0f);
    EXPECT_EQ(Shown(icon->iconImage.get()), "Sprites/Icon/Other");
    EXPECT_EQ(icon->CurrentIconId(), std::optional<std::string>(OtherIcon));
    // The requested frame id is recorded even though the frame is not shown.
    EXPECT_EQ(icon->CurrentFrameId(), std::optional<std::string>(OtherFrame));
}

TEST_F(IconTest, RankIconsShowTheGradeSpriteAndOnlyTheNumberOfItsStep) {
    auto* go = GameObject::Create("Rank");
    auto* rank = go->AddComponent<UI::PlayerRankIcon>();
    rank->icon = MakeSprite("Grade", go->transform());
    auto* numbers = go->AddComponent<UI::RankNumber>();
    std::vector<GameObject*> steps;
    // The objects are numbered from 1 and the vector from 0, so step n is `steps[n - 1]`.
    for (int i = 1; i <= 5; ++i) steps.push_back(GameObject::Create("rank" + std::to_string(i), go->transform()));
    numbers->rank1 = steps[0];
    numbers->rank2 = steps[1];
    numbers->rank3 = steps[2];
    numbers->rank4 = steps[3];
    numbers->rank5 = steps[4];
    rank->rankNumber = numbers;
    using SharedModels::PlayerRankGrade;
    rank->iconMap = {{PlayerRankGrade::Beginner, AssetReference("Sprites/Item")}, {PlayerRankGrade::Gold, AssetReference("Sprites/Skin")},
                     {PlayerRankGrade::Prime, AssetReference("Sprites/Custom")}};
    // The fields are grade, number passed in, step expected to be active, and sprite. A number of
    // 0 means no step is active.
    const std::vector<std::tuple<PlayerRankGrade, int, int, std::string>> cases = {
        {PlayerRankGrade::Beginner, 0, 0, "Sprites/Item"},
        {PlayerRankGrade::Prime, 0, 0, "Sprites/Custom"},
        {PlayerRankGrade::Gold, 3, 3, "Sprites/Skin"},
    };
    for (const auto& [grade, number, active, sprite] : cases) {
        auto set = rank->SetRank(grade, number);
        ASSERT_TRUE(RunUntilDone(set));
        EXPECT_EQ(Shown(rank->icon.get()), sprite);
        // For Gold with 3, only i = 2 gives i + 1 == 3, so the third object alone is active. For 0
        // no i matches, and the five must be off. The cases reuse one icon, so steps left over
        // from an earlier call would show.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(steps[static_cast<std::size_t>(i)]->activeSelf(), i + 1 == active) << number << " " << i;
    }
    // Diamond is missing from the map, so the sprite lookup fails. The number 2 has been applied
    // by then, which leaves `steps[1]` active.
    auto missing = rank->SetRank(PlayerRankGrade::Diamond, 2);
    ASSERT_TRUE(RunUntilDone(missing));
    EXPECT_NE(Outcome(missing), "ok");
    EXPECT_TRUE(steps[1]->activeSelf());  // the number is set before the lookup fails

    // This icon has no step numbers; its grade goes straight through the map to a sprite.
    auto* winCount = GameObject::Create("WinCount")->AddComponent<UI::WinCountRankIcon>();
    winCount->icon = MakeSprite("WinCountSprite", winCount->transform());
    winCount->iconMap[WinCountRank::Silver] = AssetReference("Sprites/Item");
    auto silver = winCount->SetRank(WinCountRank::Silver);
    ASSERT_TRUE(RunUntilDone(silver));
    EXPECT_EQ(Shown(winCount->icon.get()), "Sprites/Item");
}

}  // namespace
