/*
 * Builds the object tree of the battle result scene in code and sets the references between its
 * parts. Small helpers create one placed object with its component; larger ones join these into
 * rows, panels and the result view, and return the component that the next level up keeps. Build
 * puts the whole together and hands the pieces to the presenter, the injector and the scene root.
 * The order of creation matters, because a later sibling is drawn over an earlier one and a
 * panel's tap button has to come last.
 */
#include "src/battle/hud/result/BattleResultSceneBuilder.h"
#include "src/ui/ScreenCanvas.h"

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/scenes/SceneContext.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "src/app/HeaderFooterMode.h"
#include "src/battle/hud/result/BattleResultInstaller.h"
#include "src/battle/hud/result/BattleResultPresenter.h"
#include "src/battle/hud/result/BattleResultScene.h"
#include "src/battle/hud/result/BattleResultViewsInjector.h"
#include "src/battle/hud/result/views/BattleResultAnimation.h"
#include "src/battle/hud/result/views/BattleResultBackgroundPresenter.h"
#include "src/battle/hud/result/views/BattleResultCharacterGrowthView.h"
#include "src/battle/hud/result/views/BattleResultGrowthLogItemView.h"
#include "src/battle/hud/result/views/BattleResultGrowthLogView.h"
#include "src/battle/hud/result/views/BattleResultPlayerGrowthView.h"
#include "src/battle/hud/result/views/BattleResultPlayerItem.h"
#include "src/battle/hud/result/views/BattleResultRateChangeView.h"
#include "src/battle/hud/result/views/BattleResultSummaryView.h"
#include "src/battle/hud/result/views/BattleResultView.h"
#include "src/battle/hud/result/views/LevelUpEffect.h"
#include "src/battle/hud/result/views/PlayerResultAnimation.h"
#include "src/battle/hud/result/views/SummaryLevelGrowthView.h"
#include "src/matchmaking/ChatSettingMenu.h"
#include "src/profile/RankText.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/BGMSwitcher.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/RectPlacement.h"
#include "src/ui/StackLayout.h"
#include "src/ui/Theme.h"
#include "src/ui/PlayerRankIcon.h"
#include "src/ui/ProfileIcon.h"
#include "src/ui/RankNumber.h"
#include "src/ui/TextCountAB.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;
using Platform::Math::Vector2;
using UI::RectPlacement;

namespace {

// A null parent gives an object at the top of the scene. The rectangle is added at once because
// pinning and filling work on it.
GameObject* SceneChild(const std::string& name, GameObject* parent) {
    auto* object = GameObject::Create(name, parent ? parent->transform() : nullptr);
    object->AddComponent<Platform::UI::RectTransform>();
    return object;
}

// Returns the object it was handed, so a caller can create, place and add a component in one
// expression. Moving in from a top right corner takes two negative offsets, as y grows upwards.
GameObject* Pinned(GameObject* object, Vector2 anchor, Vector2 size, Vector2 offset = {}) {
    RectPlacement::Pin(object, anchor, size, offset);
    return object;
}

// Texts and pictures only show: a pointer goes through them to the buttons under them.
Platform::UI::Text* SceneText(const std::string& name, GameObject* parent, Vector2 anchor = RectPlacement::Centre,
                              Vector2 size = {400.0f, 70.0f}, Vector2 offset = {}, UI::ThemeFont font = UI::ThemeFont::Body) {
    auto* text = Pinned(SceneChild(name, parent), anchor, size, offset)->AddComponent<Platform::UI::Text>();
    text->raycastTarget = false;
    text->fontSize = UI::Theme::Instance().fontSize(font);
    return text;
}

// A button over its own rectangle; with a caption when given one.
Platform::UI::Button* SceneButton(const std::string& name, GameObject* parent, const std::string& caption = "") {
    auto* object = SceneChild(name, parent);
    auto* button = object->AddComponent<Platform::UI::Button>();
    // The image sits on the button's own object and keeps its raycast target, unlike the one in
    // SceneImage: it is what the pointer hits, so switching it off would leave the button dead.
    button->SetTargetGraphic(object->AddComponent<Platform::UI::Image>());
    if (!caption.empty()) {
        auto* label = SceneText("Text", object, RectPlacement::Centre, {}, {}, UI::ThemeFont::Button);
        RectPlacement::Fill(label->gameObject(), 8.0f);
        label->SetText(caption);
    }
    return button;
}

// The "Tap" of a panel: a see-through button over the whole panel, above everything else on it,
// so a tap anywhere goes on.
Platform::UI::Button* SceneTapButton(GameObject* panel) {
    auto* button = SceneButton("Tap", panel);
    RectPlacement::Fill(button->gameObject());
    // Only the colour goes clear. The image must stay enabled, since a button with no graphic
    // under the pointer gets no tap.
    button->targetGraphic()->color = Platform::Math::Color::clear();
    return button;
}

// Needed where a panel goes on adding parts after its tap button was made, as those would lie over
// it. Call it after the last part.
void TapOnTop(Platform::UI::Button* tap) { tap->transform()->SetAsLastSibling(); }

Platform::UI::Image* SceneImage(const std::string& name, GameObject* parent, Vector2 anchor = RectPlacement::Centre,
                                Vector2 size = {100.0f, 100.0f}, Vector2 offset = {}) {
    auto* image = Pinned(SceneChild(name, parent), anchor, size, offset)->AddComponent<Platform::UI::Image>();
    image->raycastTarget = false;
    return image;
}

// A gauge's bar, filled from the left by the view.
Platform::UI::Image* SceneGauge(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 offset) {
    auto* image = SceneImage(name, parent, anchor, size, offset);
    image->type = Platform::UI::Image::Type::Filled;
    image->fillMethod = Platform::UI::Image::FillMethod::Horizontal;
    image->color = UI::Theme::Instance().color(UI::ThemeColor::GaugeFill);
    return image;
}

UI::AsyncSprite* SceneSprite(const std::string& name, GameObject* parent, Vector2 anchor = RectPlacement::Centre,
                             Vector2 size = {100.0f, 100.0f}, Vector2 offset = {}) {
    auto* object = Pinned(SceneChild(name, parent), anchor, size, offset);
    auto* sprite = object->AddComponent<UI::AsyncSprite>();
    // The sprite and the image that shows it share one object, and the link between them is set
    // here by hand; without it the sprite would have no image to put its picture on.
    sprite->icon = object->AddComponent<Platform::UI::Image>();
    sprite->icon->raycastTarget = false;
    return sprite;
}

// A panel's dark ground under its texts; it takes no taps.
void SceneBackdrop(GameObject* panel) {
    // The image goes on the panel itself and not on a child, so it is drawn before the panel's
    // children whatever order they are added in.
    auto* image = panel->AddComponent<Platform::UI::Image>();
    image->color = UI::Theme::Instance().color(UI::ThemeColor::Backdrop);
    image->raycastTarget = false;
}

Platform::UI::SimpleAnimation* SceneAnimation(const std::string& name, GameObject* parent) {
    auto* animation = SceneChild(name, parent)->AddComponent<Platform::UI::SimpleAnimation>();
    // Nothing plays by itself: a banner has five of these and a badge three, and all would start
    // together.
    animation->playAutomatically = false;
    animation->AddState("Default", BattleResultSceneBuilder::AnimationSeconds);
    return animation;
}

// Fades only its own canvas group: the banner's and badges' animations below it are not fades.
UI::FadeBehaviour* SceneFader(GameObject* object) {
    auto* group = object->AddComponent<Platform::UI::CanvasGroup>();
    auto* fader = object->AddComponent<UI::FadeBehaviour>();
    // With manual targeting the list below is what the fader works on, so it has to hold the
    // object's own group. That is enough for a whole panel, as a canvas group's alpha also applies
    // to its children.
    fader->setTargetManually = true;
    fader->canvasGroups = {group};
    return fader;
}

// Names the same seven grades that SceneRankIcon maps to pictures. A new grade needs an entry in
// both places, or it has a picture without a name or the reverse.
Profile::RankText* SceneRankText(GameObject* parent) {
    auto* names = SceneChild("RankText", parent)->AddComponent<Profile::RankText>();
    names->beginnerString = "ビギナー";
    names->bronzeString = "ブロンズ";
    names->silverString = "シルバー";
    names->goldString = "ゴールド";
    names->platinumString = "プラチナ";
    names->diamondString = "ダイヤモンド";
    names->primeString = "プライム";
    return names;
}

UI::PlayerRankIcon* SceneRankIcon(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 offset) {
    auto* object = Pinned(SceneChild(name, parent), anchor, size, offset);
    auto* icon = object->AddComponent<UI::PlayerRankIcon>();
    using SharedModels::PlayerRankGrade;
    const std::pair<PlayerRankGrade, const char*> grades[] = {
        {PlayerRankGrade::Beginner, "Beginner"}, {PlayerRankGrade::Bronze, "Bronze"},   {PlayerRankGrade::Silver, "Silver"},
        {PlayerRankGrade::Gold, "Gold"},         {PlayerRankGrade::Platinum, "Platinum"}, {PlayerRankGrade::Diamond, "Diamond"},
        {PlayerRankGrade::Prime, "Prime"}};
    // Inside the loop, name is the grade's and hides the parameter, which was already used for the
    // object above. The address is the shared prefix plus that name, so renaming a table entry
    // asks for another asset.
    for (const auto& [grade, name] : grades)
        icon->iconMap[grade] = Platform::Assets::AssetReference(std::string(BattleResultSceneBuilder::RankIconPrefix) + name);
    // Made before the number, so that the number lies over the picture. Filling lets callers
    // choose the size: 220 on the rate change panel, 200 in the summary.
    icon->icon = SceneSprite("Icon", object);
    RectPlacement::Fill(icon->icon->gameObject());
    auto* number = SceneChild("Number", object)->AddComponent<UI::RankNumber>();
    number->rank1 = SceneChild("1", number->gameObject());
    number->rank2 = SceneChild("2", number->gameObject());
    number->rank3 = SceneChild("3", number->gameObject());
    number->rank4 = SceneChild("4", number->gameObject());
    number->rank5 = SceneChild("5", number->gameObject());
    icon->rankNumber = number;
    return icon;
}

// A fade timeline that holds its end, so that it can be waited for.
Platform::Timeline::PlayableDirector* SceneTimeline(const std::string& name, GameObject* parent) {
    auto* director = SceneChild(name, parent)->AddComponent<Platform::Timeline::PlayableDirector>();
    auto timeline = std::make_shared<Platform::Timeline::TimelineAsset>();
    // The timeline has no tracks, so a length measured from its clips would be zero and a wait for
    // its end would be over at once.
    timeline->durationMode = Platform::Timeline::TimelineAsset::DurationMode::FixedLength;
    timeline->fixedDuration = BattleResultSceneBuilder::RateFadeSeconds;
    director->playableAsset = timeline;
    director->extrapolationMode = Platform::Timeline::DirectorWrapMode::Hold;
    director->playOnAwake = false;
    return director;
}

// A level and its gauge in a block `width` wide and 150 high: the levels over the bar, the
// experience under it.
SummaryLevelGrowthView* SceneLevelGrowth(const std::string& name, GameObject* parent, Vector2 anchor, float width, Vector2 offset) {
    // At a width of 800 the top line holds the old level from 10 to 230, the LevelUp mark from 300
    // to 500 and the new level from 570 to 790. These sizes do not scale: under a width of 660 the
    // levels would run into the mark.
    auto* object = Pinned(SceneChild(name, parent), anchor, {width, 150.0f}, offset);
    auto* view = object->AddComponent<SummaryLevelGrowthView>();
    view->levelUpRoot = Pinned(SceneChild("LevelUp", object), RectPlacement::Top, {200.0f, 56.0f}, {0.0f, -4.0f});
    view->fromLevelText = SceneText("FromLevel", object, RectPlacement::TopLeft, {220.0f, 56.0f}, {10.0f, -4.0f});
    view->toLevelText = SceneText("ToLevel", object, RectPlacement::TopRight, {220.0f, 56.0f}, {-10.0f, -4.0f});
    // Both gauges take this one rectangle, so the bars lie exactly on each other, with the later
    // ToGauge on top. A width of 860 gives a bar of 840 by 24.
    const Vector2 bar{width - 20.0f, 24.0f};
    view->fromGaugeImage = SceneGauge("FromGauge", object, RectPlacement::Centre, bar, {0.0f, 4.0f});
    view->toGaugeImage = SceneGauge("ToGauge", object, RectPlacement::Centre, bar, {0.0f, 4.0f});
    view->currentExpText = SceneText("CurrentExp", object, RectPlacement::BottomLeft, {width / 2 - 20.0f, 50.0f}, {10.0f, 4.0f},
                                     UI::ThemeFont::Small);
    view->nextExpText = SceneText("NextExp", object, RectPlacement::BottomRight, {width / 2 - 20.0f, 50.0f}, {-10.0f, 4.0f},
                                  UI::ThemeFont::Small);
    return view;
}

BattleResultGrowthLogView* SceneLog(GameObject* parent, Vector2 anchor, Vector2 size, Vector2 offset) {
    auto* object = Pinned(SceneChild("Log", parent), anchor, size, offset);
    auto* log = object->AddComponent<BattleResultGrowthLogView>();
    auto* content = SceneChild("Content", object);
    RectPlacement::Fill(content);
    auto* lines = content->AddComponent<UI::StackLayout>();
    // The height of 40 stands here, in the template's size and in originalHeight. It is one value
    // and has to change in all three, or lines and their slots no longer match.
    lines->cellSize = {size.x, 40.0f};
    log->content = content->transform();
    // The template hangs beside Content and not in it, so the stack does not count it as a line.
    auto* line = Pinned(SceneChild("LineTemplate", object), RectPlacement::Top, {size.x, 40.0f});
    auto* item = line->AddComponent<BattleResultGrowthLogItemView>();
    item->fader = SceneFader(line);
    item->text = SceneText("Text", line, RectPlacement::Centre, {}, {}, UI::ThemeFont::Small);
    RectPlacement::Fill(item->text->gameObject());
    item->layoutElement = line->AddComponent<Platform::UI::LayoutElement>();
    item->originalHeight = 40;
    line->SetActive(false);
    log->itemTemplate = item;
    return log;
}

// The parts every growth panel has.
void SceneGrowthPanel(AbstractGrowthView* view) {
    // The view must already be on its object, since the panel is built around it. Callers add the
    // parts that only their kind of panel has afterwards, which is why they end with TapOnTop.
    auto* object = view->gameObject();
    RectPlacement::Fill(object);
    SceneBackdrop(object);
    // An ease-in-out count; the power must be positive for the count to move.
    view->tweenPower = BattleResultSceneBuilder::GrowthTweenPower;
    view->fader = SceneFader(object);
    view->levelText = SceneText("Level", object, RectPlacement::Centre, {400.0f, 90.0f}, {0.0f, 120.0f}, UI::ThemeFont::Heading);
    view->expGaugeImage = SceneGauge("ExpGauge", object, RectPlacement::Centre, {1000.0f, 32.0f}, {0.0f, 40.0f});
    // Measured from the centre, the left text spans -480 to -40 and the right one 40 to 480, so
    // both stay under the gauge, which spans -500 to 500.
    view->currentExpText = SceneText("CurrentExp", object, RectPlacement::Centre, {440.0f, 60.0f}, {-260.0f, -30.0f});
    view->nextExpText = SceneText("NextExp", object, RectPlacement::Centre, {440.0f, 60.0f}, {260.0f, -30.0f});
    auto* effect = Pinned(SceneChild("LevelUpEffect", object), RectPlacement::Centre, {600.0f, 100.0f}, {0.0f, 230.0f});
    auto* levelUp = effect->AddComponent<LevelUpEffect>();
    levelUp->text = SceneText("Text", effect, RectPlacement::Centre, {600.0f, 100.0f}, {}, UI::ThemeFont::Title);
    effect->SetActive(false);
    view->levelUpEffect = levelUp;
    view->confirmation = Pinned(SceneChild("Confirmation", object), RectPlacement::Bottom, {600.0f, 60.0f}, {0.0f, 140.0f});
    view->tapButton = SceneTapButton(object);
}

// One player's row, `index` rows down the list: role icon, name, rank and the menu button, with
// the chat menu opening beside the row.
BattleResultPlayerItem* SceneRow(const std::string& name, GameObject* parent, int index) {
    // Rows run downwards, so the index counts against y: index 3 lies three pitches under the row
    // at 0. SceneBadge uses the same product, which keeps a mark level with its row.
    auto* object = Pinned(SceneChild(name, parent), RectPlacement::TopLeft, BattleResultSceneBuilder::RowSize,
                          {0.0f, -BattleResultSceneBuilder::RowPitch * static_cast<float>(index)});
    auto* ground = object->AddComponent<Platform::UI::Image>();
    ground->raycastTarget = false;
    auto* item = object->AddComponent<BattleResultPlayerItem>();
    const float height = BattleResultSceneBuilder::RowSize.y;
    // The row is laid out from its height h. The icon is a square of h - 20 set 10 in from the
    // left, so it ends at h - 10 and the name starts at h + 10. The menu button and the rank
    // mirror this from the right edge.
    item->rollIcon = SceneSprite("RollIcon", object, RectPlacement::Left, {height - 20.0f, height - 20.0f}, {10.0f, 0.0f});
    item->playerName = SceneText("Name", object, RectPlacement::Left, {560.0f, height - 30.0f}, {height + 10.0f, 0.0f});
    item->rank = SceneText("Rank", object, RectPlacement::Right, {260.0f, height - 30.0f}, {-height - 10.0f, 0.0f});
    item->menuButton = SceneButton("Menu", object, "…");
    RectPlacement::Pin(item->menuButton->gameObject(), RectPlacement::Right, {height - 20.0f, height - 20.0f}, {-10.0f, 0.0f});
    // The offset is the menu's own width of 340 plus a gap of 10, which puts the menu wholly
    // outside the row's right edge. Widening the menu means raising the offset too.
    auto* menuObject = Pinned(SceneChild("ChatSettingMenu", object), RectPlacement::TopRight, {340.0f, 300.0f}, {350.0f, 0.0f});
    menuObject->AddComponent<Platform::UI::Image>()->raycastTarget = false;
    auto* menu = menuObject->AddComponent<Chat::ChatSettingMenu>();
    menu->viewProfileButton = SceneButton("ViewProfile", menuObject, "プロフィール");
    menu->blockButton = SceneButton("Block", menuObject, "ブロック");
    menu->reportButton = SceneButton("Report", menuObject, "通報");
    // The tops come to -10, -106 and -202: each button is 86 high with 10 to the next. The last
    // ends at 288, inside the menu's 300, so a fourth would need a higher menu.
    float y = -10.0f;
    for (auto* button : {menu->viewProfileButton.get(), menu->blockButton.get(), menu->reportButton.get()}) {
        RectPlacement::Pin(button->gameObject(), RectPlacement::Top, {320.0f, 86.0f}, {0.0f, y});
        y -= 96.0f;
    }
    menuObject->SetActive(false);
    item->chatSettingMenu = menu;
    return item;
}

// A survivor's result mark at the end of its row.
PlayerResultAnimation* SceneBadge(const std::string& name, GameObject* parent, int index) {
    // The index must be that of the survivor's row. The badge is a child of the list and not of
    // the row, so its x has to add the row's width before the gap of 20.
    auto* object = Pinned(SceneChild(name, parent), RectPlacement::TopLeft, BattleResultSceneBuilder::BadgeSize,
                          {BattleResultSceneBuilder::RowSize.x + 20.0f, -BattleResultSceneBuilder::RowPitch * static_cast<float>(index)});
    auto* badge = object->AddComponent<PlayerResultAnimation>();
    badge->loseAnimation = SceneAnimation("Lose", object);
    badge->winAnimation = SceneAnimation("Win", object);
    badge->inBattleAnimation = SceneAnimation("InBattle", object);
    badge->tume = SceneChild("Tume", object);
    return badge;
}

BattleResultView* SceneResultView(GameObject* parent) {
    auto* object = SceneChild("BattleResultView", parent);
    RectPlacement::Fill(object);
    auto* view = object->AddComponent<BattleResultView>();
    view->fader = SceneFader(object);
    // The killer heads the list, the four survivors follow with their marks beside them.
    const auto& rowsSize = BattleResultSceneBuilder::RowsSize;
    auto* rows = Pinned(SceneChild("Rows", object), RectPlacement::Centre, rowsSize, BattleResultSceneBuilder::RowsOffset);
    // The killer takes row 0 and player n takes row n; each badge below is given its player's
    // number. The killer has no badge.
    view->killerPlayerItem = SceneRow("Killer", rows, 0);
    view->player1Item = SceneRow("Player1", rows, 1);
    view->player2Item = SceneRow("Player2", rows, 2);
    view->player3Item = SceneRow("Player3", rows, 3);
    view->player4Item = SceneRow("Player4", rows, 4);
    view->player1Result = SceneBadge("Player1Result", rows, 1);
    view->player2Result = SceneBadge("Player2Result", rows, 2);
    view->player3Result = SceneBadge("Player3Result", rows, 3);
    view->player4Result = SceneBadge("Player4Result", rows, 4);
    auto* bannerObject = Pinned(SceneChild("BattleResultAnimation", object), RectPlacement::Top, {1400.0f, 160.0f}, {0.0f, -30.0f});
    auto* banner = bannerObject->AddComponent<BattleResultAnimation>();
    banner->loseAnimation = SceneAnimation("Lose", bannerObject);
    banner->drawAnimation = SceneAnimation("Draw", bannerObject);
    banner->winAnimation = SceneAnimation("Win", bannerObject);
    banner->perfectWinKillerAnimation = SceneAnimation("PerfectWinKiller", bannerObject);
    banner->perfectWinSurvivorAnimation = SceneAnimation("PerfectWinSurvivor", bannerObject);
    view->battleResultAnimation = banner;
    // The ways on along the bottom: the summary on the left, next battle and home on the right.
    const auto& buttonSize = BattleResultSceneBuilder::ButtonSize;
    const float margin = BattleResultSceneBuilder::ButtonMargin;
    // The root is what gets placed and the button only fills it, so switching the root off takes
    // the button with it.
    view->rootBackToHomeButton = Pinned(SceneChild("BackToHomeRoot", object), RectPlacement::BottomRight, buttonSize, {-margin, margin});
    view->backToHomeButton = SceneButton("BackToHome", view->rootBackToHomeButton.get(), "ホームへ");
    RectPlacement::Fill(view->backToHomeButton->gameObject());
    // Two margins and one button width in from the right: with a margin of 40 and a width of 300,
    // say, the offset is -380, and the home button, from -340 to -40, is 40 away.
    view->rootNextBattleButton = Pinned(SceneChild("NextBattleRoot", object), RectPlacement::BottomRight, buttonSize,
                                        {-2 * margin - buttonSize.x, margin});
    view->nextBattleButton = SceneButton("NextBattle", view->rootNextBattleButton.get(), "次のバトルへ");
    RectPlacement::Fill(view->nextBattleButton->gameObject());
    view->summaryButton = SceneButton("Summary", object, "サマリー");
    RectPlacement::Pin(view->summaryButton->gameObject(), RectPlacement::BottomLeft, buttonSize, {margin, margin});
    auto* music = SceneChild("BGMSwitcher", object)->AddComponent<Sound::BGMSwitcher>();
    // Both entries use the same cue sheet and differ in name, number and cue. The assignment
    // replaces the whole list, so a further piece belongs inside these braces.
    music->soundMasterDataCollection = {
        std::make_shared<Sound::SoundMasterData>("ResultWinBGM", BattleResultSceneBuilder::MusicCueSheetAddress, 2,
                                                 BattleResultSceneBuilder::WinMusicCueName),
        std::make_shared<Sound::SoundMasterData>("ResultLoseBGM", BattleResultSceneBuilder::MusicCueSheetAddress, 3,
                                                 BattleResultSceneBuilder::LoseMusicCueName)};
    view->bgmSwitcher = music;
    return view;
}

BattleResultRateChangeView* SceneRateChangeTemplate(GameObject* parent) {
    auto* object = SceneChild("RateChangeView", parent);
    RectPlacement::Fill(object);
    SceneBackdrop(object);
    auto* view = object->AddComponent<BattleResultRateChangeView>();
    view->fadeIn = SceneTimeline("FadeIn", object);
    view->fadeOut = SceneTimeline("FadeOut", object);
    // The old rank on the left, the new one on the right, each its icon over its rate and name.
    view->titleText = SceneText("Title", object, RectPlacement::Top, {1200.0f, 100.0f}, {0.0f, -120.0f}, UI::ThemeFont::Title);
    // Measured from the centre, the icon covers 190 down to -30, the rate -52 to -128 and the name
    // -142 to -218. The two columns share these heights and differ in the sign of x, so a change
    // on one side has to be made on the other.
    const Vector2 icon{220.0f, 220.0f}, line{420.0f, 76.0f};
    view->fromRankIcon = SceneRankIcon("FromRankIcon", object, RectPlacement::Centre, icon, {-500.0f, 80.0f});
    view->fromRateText = SceneText("FromRate", object, RectPlacement::Centre, line, {-500.0f, -90.0f}, UI::ThemeFont::Heading);
    view->fromRankText = SceneText("FromRank", object, RectPlacement::Centre, line, {-500.0f, -180.0f});
    view->toRankIcon = SceneRankIcon("ToRankIcon", object, RectPlacement::Centre, icon, {500.0f, 80.0f});
    // The new rate is a counting text, which SceneText does not make. The text it drives goes on
    // the same object and gets by hand what SceneText would have set: no raycast target, and the
    // heading size of the old rate opposite.
    auto* after = Pinned(SceneChild("AfterRate", object), RectPlacement::Centre, line, {500.0f, -90.0f});
    auto* count = after->AddComponent<UI::TextCountAB>();
    count->Text_node = after->AddComponent<Platform::UI::Text>();
    count->Text_node->raycastTarget = false;
    count->Text_node->fontSize = UI::Theme::Instance().fontSize(UI::ThemeFont::Heading);
    view->afterRateText = count;
    view->toRankText = SceneText("ToRank", object, RectPlacement::Centre, line, {500.0f, -180.0f});
    view->rankStringTable = SceneRankText(object);
    // Both marks have the same place between the columns and would lie on each other if shown
    // together; the choice is left to the view.
    view->rankUp = Pinned(SceneChild("RankUp", object), RectPlacement::Centre, {200.0f, 120.0f}, {0.0f, 80.0f});
    view->rankDown = Pinned(SceneChild("RankDown", object), RectPlacement::Centre, {200.0f, 120.0f}, {0.0f, 80.0f});
    view->tapButton = SceneTapButton(object);
    return view;
}

// The rate, character and battle pass blocks are members of the view and not components of their
// own, so their references are filled in place through it.
BattleResultSummaryView* SceneSummaryTemplate(GameObject* parent) {
    auto* object = SceneChild("SummaryView", parent);
    RectPlacement::Fill(object);
    SceneBackdrop(object);
    auto* view = object->AddComponent<BattleResultSummaryView>();
    view->fader = SceneFader(object);
    view->rankStringTable = SceneRankText(object);
    // Left column: the rate, then the player's level; right column: the character, then the passes.
    const float margin = BattleResultSceneBuilder::ButtonMargin;
    auto* rate = Pinned(SceneChild("Rate", object), RectPlacement::TopLeft, {800.0f, 300.0f}, {margin, -margin});
    rate->AddComponent<Platform::UI::Image>()->raycastTarget = false;
    // Body and Mask are siblings that both fill the rate block, so one can be hidden and the other
    // shown without moving anything. Parts of the rate belong under the body, or they would stay
    // when it is hidden.
    view->rateView.bodyRoot = SceneChild("Body", rate);
    auto* body = view->rateView.bodyRoot.get();
    RectPlacement::Fill(body);
    view->rateView.rankIcon = SceneRankIcon("RankIcon", body, RectPlacement::Left, {200.0f, 200.0f}, {20.0f, 0.0f});
    const Vector2 line{520.0f, 62.0f};
    // Four lines of 62 in steps of 70: the last starts at 222 and ends at 284, within the block's
    // 300.
    view->rateView.fromRateText = SceneText("FromRate", body, RectPlacement::TopRight, line, {-20.0f, -12.0f});
    view->rateView.fromRankText = SceneText("FromRank", body, RectPlacement::TopRight, line, {-20.0f, -82.0f});
    view->rateView.toRateText = SceneText("ToRate", body, RectPlacement::TopRight, line, {-20.0f, -152.0f});
    view->rateView.toRankText = SceneText("ToRank", body, RectPlacement::TopRight, line, {-20.0f, -222.0f});
    view->rateView.rankUp = Pinned(SceneChild("RankUp", body), RectPlacement::BottomLeft, {200.0f, 40.0f}, {20.0f, 6.0f});
    view->rateView.maskText = SceneChild("Mask", rate);
    RectPlacement::Fill(view->rateView.maskText.get());
    view->playerLevelGrowthView = SceneLevelGrowth("PlayerLevelGrowth", object, RectPlacement::TopLeft, 800.0f, {margin, -margin - 320.0f});
    auto* character = Pinned(SceneChild("Character", object), RectPlacement::TopRight, {900.0f, 420.0f}, {-margin, -margin});
    character->AddComponent<Platform::UI::Image>()->raycastTarget = false;
    view->characterLevelGrowthView.playerNameText =
        SceneText("Name", character, RectPlacement::Top, {860.0f, 70.0f}, {0.0f, -10.0f}, UI::ThemeFont::Heading);
    // In a block 420 high the name ends at 80, the level runs from 86 to 236 and the log from 250
    // to 410, so a taller part means moving the others.
    view->characterLevelGrowthView.levelGrowthView = SceneLevelGrowth("LevelGrowth", character, RectPlacement::Top, 860.0f, {0.0f, -86.0f});
    view->characterLevelGrowthView.logView = SceneLog(character, RectPlacement::Bottom, {860.0f, 160.0f}, {0.0f, 10.0f});
    // The count follows the view's own container. Each block is 220 high and lies 230 under the
    // one before: the first at 440 below the margin, the second at 670. Names start at 1 while the
    // index starts at 0.
    for (std::size_t i = 0; i < view->battlePassGrowthViews.size(); ++i) {
        auto* pass = Pinned(SceneChild("BattlePass" + std::to_string(i + 1), object), RectPlacement::TopRight, {900.0f, 220.0f},
                            {-margin, -margin - 440.0f - 230.0f * static_cast<float>(i)});
        pass->AddComponent<Platform::UI::Image>()->raycastTarget = false;
        // Has to be a reference: with a copy, the assignments below would not reach the view.
        auto& block = view->battlePassGrowthViews[i];
        block.root = pass;
        block.titleNameText = SceneText("Title", pass, RectPlacement::Top, {860.0f, 60.0f}, {0.0f, -6.0f});
        block.levelGrowthView = SceneLevelGrowth("LevelGrowth", pass, RectPlacement::Bottom, 860.0f, {0.0f, 4.0f});
        pass->SetActive(false);
    }
    view->tapButton = SceneTapButton(object);
    return view;
}

BattleResultCharacterGrowthView* SceneCharacterGrowthTemplate(GameObject* parent) {
    auto* object = SceneChild("CharacterGrowthView", parent);
    auto* view = object->AddComponent<BattleResultCharacterGrowthView>();
    SceneGrowthPanel(view);
    view->characterNameText = SceneText("CharacterName", object, RectPlacement::Top, {1000.0f, 90.0f}, {0.0f, -120.0f}, UI::ThemeFont::Title);
    view->avatarIcon = SceneSprite("Avatar", object, RectPlacement::Centre, {240.0f, 240.0f}, {-720.0f, 60.0f});
    // An offset of 210 clears the confirmation, which takes 140 to 200 from the bottom.
    view->logView = SceneLog(object, RectPlacement::Bottom, {1000.0f, 200.0f}, {0.0f, 210.0f});
    // The name, the avatar and the log were added after the tap button and would otherwise lie
    // over it.
    TapOnTop(view->tapButton.get());
    return view;
}

BattleResultPlayerGrowthView* ScenePlayerGrowthTemplate(GameObject* parent) {
    auto* object = SceneChild("PlayerGrowthView", parent);
    auto* view = object->AddComponent<BattleResultPlayerGrowthView>();
    SceneGrowthPanel(view);
    view->playerNameText = SceneText("PlayerName", object, RectPlacement::Top, {1000.0f, 90.0f}, {0.0f, -120.0f}, UI::ThemeFont::Title);
    auto* iconObject = Pinned(SceneChild("ProfileIcon", object), RectPlacement::Centre, {240.0f, 240.0f}, {-720.0f, 60.0f});
    auto* icon = iconObject->AddComponent<Icon::ProfileIcon>();
    // The three layers are made from back to front, so the front frame lies over the icon and the
    // background under it. Another order would change what covers what.
    icon->frameBgImage = SceneSprite("FrameBg", iconObject);
    icon->iconImage = SceneSprite("Icon", iconObject);
    icon->frameFgImage = SceneSprite("FrameFg", iconObject);
    for (auto* part : {icon->frameBgImage.get(), icon->iconImage.get(), icon->frameFgImage.get()}) RectPlacement::Fill(part->gameObject());
    view->profileIcon = icon;
    TapOnTop(view->tapButton.get());
    return view;
}

// Stands outside the UI tree: its objects are created without SceneChild, so they get no rectangle
// and are placed by local position. Build hands the result to the injector and not to the
// presenter.
BattleResultBackgroundPresenter* SceneBackground() {
    auto* object = GameObject::Create("BattleResultBackground");
    auto* background = object->AddComponent<BattleResultBackgroundPresenter>();
    auto place = [object](const std::string& name, float x) {
        auto* position = GameObject::Create(name, object->transform())->transform();
        position->SetLocalPosition({x, 0, 0});
        return position;
    };
    // The survivors stand in pairs at -3 and -2 and at 2 and 3, which leaves the middle free for
    // the killer.
    background->survivor1CharacterPosition = place("Survivor1", -3);
    background->survivor2CharacterPosition = place("Survivor2", -2);
    background->survivor3CharacterPosition = place("Survivor3", 2);
    background->survivor4CharacterPosition = place("Survivor4", 3);
    background->killerCharacterPosition = place("Killer", 0);
    background->immortalKillerCharacterPosition = place("ImmortalKiller", 0);
    auto* winEffect = GameObject::Create("WinEffect", object->transform());
    // Both effects start switched off; left on, they would show together from the start, whatever
    // the result.
    winEffect->SetActive(false);
    background->winEffect = winEffect;
    auto* killerEffect = GameObject::Create("KillerEffect", object->transform());
    killerEffect->SetActive(false);
    background->killerEffect = killerEffect;
    return background;
}

}  // namespace

// Makes three top-level objects: the context, the scene root that carries the UI, and the
// background. Parts are built before the components that refer to them, so each link is a plain
// assignment with no second pass.
void BattleResultSceneBuilder::Build() {
    auto* contextObject = GameObject::Create("SceneContext");
    auto* context = contextObject->AddComponent<Platform::Scenes::SceneContext>();
    context->monoInstallers.emplace_back(contextObject->AddComponent<BattleResultInstaller>());

    auto* rootObject = GameObject::Create("BattleResultScene");
    auto* root = rootObject->AddComponent<BattleResultScene>();
    auto* ui = GameObject::Create("BattleResultUI", rootObject->transform());
    ui->AddComponent<Platform::UI::RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(ui);
    auto* mode = ui->AddComponent<HeaderFooterMode>();
    mode->headerMode = HeaderMode::Disabled;
    mode->footerMode = FooterMode::Disabled;

    auto* view = SceneResultView(ui);
    // The panels are shown one at a time from these, under the result view.
    auto* templates = SceneChild("Templates", ui);
    RectPlacement::Fill(templates);
    auto* rateChange = SceneRateChangeTemplate(templates);
    auto* summary = SceneSummaryTemplate(templates);
    auto* characterGrowth = SceneCharacterGrowthTemplate(templates);
    auto* playerGrowth = ScenePlayerGrowthTemplate(templates);
    // The Templates parent stays on, so a panel shown in place needs only its own switch.
    for (auto* panel : {rateChange->gameObject(), summary->gameObject(), characterGrowth->gameObject(), playerGrowth->gameObject()})
        panel->SetActive(false);

    auto* presenter = SceneChild("BattleResultPresenter", ui)->AddComponent<BattleResultPresenter>();
    presenter->battleResultView = view;
    presenter->rateChangeViewTemplate = rateChange;
    presenter->battleResultSummaryViewTemplate = summary;
    presenter->characterGrowthViewTemplate = characterGrowth;
    presenter->playerGrowthViewTemplate = playerGrowth;
    // BattleResultScene::Preload throws when this link is missing, and SceneReady would skip the
    // play.
    root->presenter = presenter;

    auto* injector = contextObject->AddComponent<BattleResultViewsInjector>();
    // The same view that the presenter holds, so that the injector and the presenter work on one
    // object.
    injector->battleResultView = view;
    injector->backgroundPresenter = SceneBackground();

    // BattleResultScene::SceneReady passes this root on as the main UI, so it has to be set before
    // the scene gets ready.
    root->sceneUIRoot = ui->AddComponent<UI::UIRoot>();
}

}  // namespace Orvik::Battle
