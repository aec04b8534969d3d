#include "src/battle/hud/result/BattleResultSceneBuilder.h"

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
#include "src/ui/PlayerRankIcon.h"
#include "src/ui/ProfileIcon.h"
#include "src/ui/RankNumber.h"
#include "src/ui/TextCountAB.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;

namespace {

GameObject* SceneChild(const std::string& name, GameObject* parent) {
    auto* object = GameObject::Create(name, parent ? parent->transform() : nullptr);
    object->AddComponent<Platform::UI::RectTransform>();
    return object;
}

Platform::UI::Text* SceneText(const std::string& name, GameObject* parent) {
    return SceneChild(name, parent)->AddComponent<Platform::UI::Text>();
}

Platform::UI::Button* SceneButton(const std::string& name, GameObject* parent) {
    auto* object = SceneChild(name, parent);
    object->AddComponent<Platform::UI::Image>();
    return object->AddComponent<Platform::UI::Button>();
}

Platform::UI::Image* SceneImage(const std::string& name, GameObject* parent) {
    return SceneChild(name, parent)->AddComponent<Platform::UI::Image>();
}

UI::AsyncSprite* SceneSprite(const std::string& name, GameObject* parent) {
    auto* object = SceneChild(name, parent);
    auto* sprite = object->AddComponent<UI::AsyncSprite>();
    sprite->icon = object->AddComponent<Platform::UI::Image>();
    return sprite;
}

Platform::UI::SimpleAnimation* SceneAnimation(const std::string& name, GameObject* parent) {
    auto* animation = SceneChild(name, parent)->AddComponent<Platform::UI::SimpleAnimation>();
    animation->playAutomatically = false;
    animation->AddState("Default", BattleResultSceneBuilder::AnimationSeconds);
    return animation;
}

// Fades only its own canvas group: the banner's and badges' animations below it are not fades.
UI::FadeBehaviour* SceneFader(GameObject* object) {
    auto* group = object->AddComponent<Platform::UI::CanvasGroup>();
    auto* fader = object->AddComponent<UI::FadeBehaviour>();
    fader->setTargetManually = true;
    fader->canvasGroups = {group};
    return fader;
}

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

UI::PlayerRankIcon* SceneRankIcon(const std::string& name, GameObject* parent) {
    auto* object = SceneChild(name, parent);
    auto* icon = object->AddComponent<UI::PlayerRankIcon>();
    using SharedModels::PlayerRankGrade;
    const std::pair<PlayerRankGrade, const char*> grades[] = {
        {PlayerRankGrade::Beginner, "Beginner"}, {PlayerRankGrade::Bronze, "Bronze"},   {PlayerRankGrade::Silver, "Silver"},
        {PlayerRankGrade::Gold, "Gold"},         {PlayerRankGrade::Platinum, "Platinum"}, {PlayerRankGrade::Diamond, "Diamond"},
        {PlayerRankGrade::Prime, "Prime"}};
    for (const auto& [grade, name] : grades)
        icon->iconMap[grade] = Platform::Assets::AssetReference(std::string(BattleResultSceneBuilder::RankIconPrefix) + name);
    icon->icon = SceneSprite("Icon", object);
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
    timeline->durationMode = Platform::Timeline::TimelineAsset::DurationMode::FixedLength;
    timeline->fixedDuration = BattleResultSceneBuilder::RateFadeSeconds;
    director->playableAsset = timeline;
    director->extrapolationMode = Platform::Timeline::DirectorWrapMode::Hold;
    director->playOnAwake = false;
    return director;
}

SummaryLevelGrowthView* SceneLevelGrowth(const std::string& name, GameObject* parent) {
    auto* object = SceneChild(name, parent);
    auto* view = object->AddComponent<SummaryLevelGrowthView>();
    view->levelUpRoot = SceneChild("LevelUp", object);
    view->fromLevelText = SceneText("FromLevel", object);
    view->toLevelText = SceneText("ToLevel", object);
    view->fromGaugeImage = SceneImage("FromGauge", object);
    view->toGaugeImage = SceneImage("ToGauge", object);
    view->currentExpText = SceneText("CurrentExp", object);
    view->nextExpText = SceneText("NextExp", object);
    return view;
}

BattleResultGrowthLogView* SceneLog(GameObject* parent) {
    auto* object = SceneChild("Log", parent);
    auto* log = object->AddComponent<BattleResultGrowthLogView>();
    auto* content = SceneChild("Content", object);
    log->content = content->transform();
    auto* line = SceneChild("LineTemplate", object);
    auto* item = line->AddComponent<BattleResultGrowthLogItemView>();
    item->fader = SceneFader(line);
    item->text = SceneText("Text", line);
    item->layoutElement = line->AddComponent<Platform::UI::LayoutElement>();
    item->originalHeight = 40;
    line->SetActive(false);
    log->itemTemplate = item;
    return log;
}

// The parts every growth panel has.
void SceneGrowthPanel(AbstractGrowthView* view) {
    auto* object = view->gameObject();
    // An ease-in-out count; the power must be positive for the count to move.
    view->tweenPower = BattleResultSceneBuilder::GrowthTweenPower;
    view->fader = SceneFader(object);
    view->currentExpText = SceneText("CurrentExp", object);
    view->nextExpText = SceneText("NextExp", object);
    view->levelText = SceneText("Level", object);
    view->expGaugeImage = SceneImage("ExpGauge", object);
    auto* effect = SceneChild("LevelUpEffect", object);
    auto* levelUp = effect->AddComponent<LevelUpEffect>();
    levelUp->text = SceneText("Text", effect);
    effect->SetActive(false);
    view->levelUpEffect = levelUp;
    view->confirmation = SceneChild("Confirmation", object);
    view->tapButton = SceneButton("Tap", object);
}

BattleResultPlayerItem* SceneRow(const std::string& name, GameObject* parent) {
    auto* object = SceneChild(name, parent);
    auto* item = object->AddComponent<BattleResultPlayerItem>();
    item->playerName = SceneText("Name", object);
    item->rank = SceneText("Rank", object);
    item->rollIcon = SceneSprite("RollIcon", object);
    item->menuButton = SceneButton("Menu", object);
    auto* menuObject = SceneChild("ChatSettingMenu", object);
    auto* menu = menuObject->AddComponent<Chat::ChatSettingMenu>();
    menu->viewProfileButton = SceneButton("ViewProfile", menuObject);
    menu->blockButton = SceneButton("Block", menuObject);
    menu->reportButton = SceneButton("Report", menuObject);
    menuObject->SetActive(false);
    item->chatSettingMenu = menu;
    return item;
}

PlayerResultAnimation* SceneBadge(const std::string& name, GameObject* parent) {
    auto* object = SceneChild(name, parent);
    auto* badge = object->AddComponent<PlayerResultAnimation>();
    badge->loseAnimation = SceneAnimation("Lose", object);
    badge->winAnimation = SceneAnimation("Win", object);
    badge->inBattleAnimation = SceneAnimation("InBattle", object);
    badge->tume = SceneChild("Tume", object);
    return badge;
}

BattleResultView* SceneResultView(GameObject* parent) {
    auto* object = SceneChild("BattleResultView", parent);
    auto* view = object->AddComponent<BattleResultView>();
    view->fader = SceneFader(object);
    auto* rows = SceneChild("Rows", object);
    view->player1Item = SceneRow("Player1", rows);
    view->player2Item = SceneRow("Player2", rows);
    view->player3Item = SceneRow("Player3", rows);
    view->player4Item = SceneRow("Player4", rows);
    view->killerPlayerItem = SceneRow("Killer", rows);
    view->player1Result = SceneBadge("Player1Result", rows);
    view->player2Result = SceneBadge("Player2Result", rows);
    view->player3Result = SceneBadge("Player3Result", rows);
    view->player4Result = SceneBadge("Player4Result", rows);
    auto* bannerObject = SceneChild("BattleResultAnimation", object);
    auto* banner = bannerObject->AddComponent<BattleResultAnimation>();
    banner->loseAnimation = SceneAnimation("Lose", bannerObject);
    banner->drawAnimation = SceneAnimation("Draw", bannerObject);
    banner->winAnimation = SceneAnimation("Win", bannerObject);
    banner->perfectWinKillerAnimation = SceneAnimation("PerfectWinKiller", bannerObject);
    banner->perfectWinSurvivorAnimation = SceneAnimation("PerfectWinSurvivor", bannerObject);
    view->battleResultAnimation = banner;
    view->rootBackToHomeButton = SceneChild("BackToHomeRoot", object);
    view->backToHomeButton = SceneButton("BackToHome", view->rootBackToHomeButton.get());
    view->rootNextBattleButton = SceneChild("NextBattleRoot", object);
    view->nextBattleButton = SceneButton("NextBattle", view->rootNextBattleButton.get());
    view->summaryButton = SceneButton("Summary", object);
    auto* music = SceneChild("BGMSwitcher", object)->AddComponent<Sound::BGMSwitcher>();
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
    auto* view = object->AddComponent<BattleResultRateChangeView>();
    view->fadeIn = SceneTimeline("FadeIn", object);
    view->fadeOut = SceneTimeline("FadeOut", object);
    view->titleText = SceneText("Title", object);
    view->fromRateText = SceneText("FromRate", object);
    view->fromRankText = SceneText("FromRank", object);
    view->fromRankIcon = SceneRankIcon("FromRankIcon", object);
    auto* after = SceneChild("AfterRate", object);
    auto* count = after->AddComponent<UI::TextCountAB>();
    count->Text_node = after->AddComponent<Platform::UI::Text>();
    view->afterRateText = count;
    view->toRankText = SceneText("ToRank", object);
    view->toRankIcon = SceneRankIcon("ToRankIcon", object);
    view->rankStringTable = SceneRankText(object);
    view->tapButton = SceneButton("Tap", object);
    view->rankUp = SceneChild("RankUp", object);
    view->rankDown = SceneChild("RankDown", object);
    return view;
}

BattleResultSummaryView* SceneSummaryTemplate(GameObject* parent) {
    auto* object = SceneChild("SummaryView", parent);
    auto* view = object->AddComponent<BattleResultSummaryView>();
    view->fader = SceneFader(object);
    view->tapButton = SceneButton("Tap", object);
    view->rankStringTable = SceneRankText(object);
    auto* rate = SceneChild("Rate", object);
    view->rateView.bodyRoot = SceneChild("Body", rate);
    auto* body = view->rateView.bodyRoot.get();
    view->rateView.fromRateText = SceneText("FromRate", body);
    view->rateView.fromRankText = SceneText("FromRank", body);
    view->rateView.toRateText = SceneText("ToRate", body);
    view->rateView.toRankText = SceneText("ToRank", body);
    view->rateView.rankIcon = SceneRankIcon("RankIcon", body);
    view->rateView.rankUp = SceneChild("RankUp", body);
    view->rateView.maskText = SceneChild("Mask", rate);
    auto* character = SceneChild("Character", object);
    view->characterLevelGrowthView.playerNameText = SceneText("Name", character);
    view->characterLevelGrowthView.levelGrowthView = SceneLevelGrowth("LevelGrowth", character);
    view->characterLevelGrowthView.logView = SceneLog(character);
    view->playerLevelGrowthView = SceneLevelGrowth("PlayerLevelGrowth", object);
    for (std::size_t i = 0; i < view->battlePassGrowthViews.size(); ++i) {
        auto* pass = SceneChild("BattlePass" + std::to_string(i + 1), object);
        auto& block = view->battlePassGrowthViews[i];
        block.root = pass;
        block.titleNameText = SceneText("Title", pass);
        block.levelGrowthView = SceneLevelGrowth("LevelGrowth", pass);
        pass->SetActive(false);
    }
    return view;
}

BattleResultCharacterGrowthView* SceneCharacterGrowthTemplate(GameObject* parent) {
    auto* object = SceneChild("CharacterGrowthView", parent);
    auto* view = object->AddComponent<BattleResultCharacterGrowthView>();
    SceneGrowthPanel(view);
    view->characterNameText = SceneText("CharacterName", object);
    view->avatarIcon = SceneSprite("Avatar", object);
    view->logView = SceneLog(object);
    return view;
}

BattleResultPlayerGrowthView* ScenePlayerGrowthTemplate(GameObject* parent) {
    auto* object = SceneChild("PlayerGrowthView", parent);
    auto* view = object->AddComponent<BattleResultPlayerGrowthView>();
    SceneGrowthPanel(view);
    view->playerNameText = SceneText("PlayerName", object);
    auto* iconObject = SceneChild("ProfileIcon", object);
    auto* icon = iconObject->AddComponent<Icon::ProfileIcon>();
    icon->iconImage = SceneSprite("Icon", iconObject);
    icon->frameBgImage = SceneSprite("FrameBg", iconObject);
    icon->frameFgImage = SceneSprite("FrameFg", iconObject);
    view->profileIcon = icon;
    return view;
}

BattleResultBackgroundPresenter* SceneBackground() {
    auto* object = GameObject::Create("BattleResultBackground");
    auto* background = object->AddComponent<BattleResultBackgroundPresenter>();
    auto place = [object](const std::string& name, float x) {
        auto* position = GameObject::Create(name, object->transform())->transform();
        position->SetLocalPosition({x, 0, 0});
        return position;
    };
    background->survivor1CharacterPosition = place("Survivor1", -3);
    background->survivor2CharacterPosition = place("Survivor2", -2);
    background->survivor3CharacterPosition = place("Survivor3", 2);
    background->survivor4CharacterPosition = place("Survivor4", 3);
    background->killerCharacterPosition = place("Killer", 0);
    background->immortalKillerCharacterPosition = place("ImmortalKiller", 0);
    auto* winEffect = GameObject::Create("WinEffect", object->transform());
    winEffect->SetActive(false);
    background->winEffect = winEffect;
    auto* killerEffect = GameObject::Create("KillerEffect", object->transform());
    killerEffect->SetActive(false);
    background->killerEffect = killerEffect;
    return background;
}

}  // namespace

void BattleResultSceneBuilder::Build() {
    auto* contextObject = GameObject::Create("SceneContext");
    auto* context = contextObject->AddComponent<Platform::Scenes::SceneContext>();
    context->monoInstallers.emplace_back(contextObject->AddComponent<BattleResultInstaller>());

    auto* rootObject = GameObject::Create("BattleResultScene");
    auto* root = rootObject->AddComponent<BattleResultScene>();
    auto* ui = GameObject::Create("BattleResultUI", rootObject->transform());
    ui->AddComponent<Platform::UI::RectTransform>();
    ui->AddComponent<Platform::UI::Canvas>();
    auto* mode = ui->AddComponent<HeaderFooterMode>();
    mode->headerMode = HeaderMode::Disabled;
    mode->footerMode = FooterMode::Disabled;

    auto* view = SceneResultView(ui);
    // The panels are shown one at a time from these, under the result view.
    auto* templates = SceneChild("Templates", ui);
    auto* rateChange = SceneRateChangeTemplate(templates);
    auto* summary = SceneSummaryTemplate(templates);
    auto* characterGrowth = SceneCharacterGrowthTemplate(templates);
    auto* playerGrowth = ScenePlayerGrowthTemplate(templates);
    for (auto* panel : {rateChange->gameObject(), summary->gameObject(), characterGrowth->gameObject(), playerGrowth->gameObject()})
        panel->SetActive(false);

    auto* presenter = SceneChild("BattleResultPresenter", ui)->AddComponent<BattleResultPresenter>();
    presenter->battleResultView = view;
    presenter->rateChangeViewTemplate = rateChange;
    presenter->battleResultSummaryViewTemplate = summary;
    presenter->characterGrowthViewTemplate = characterGrowth;
    presenter->playerGrowthViewTemplate = playerGrowth;
    root->presenter = presenter;

    auto* injector = contextObject->AddComponent<BattleResultViewsInjector>();
    injector->battleResultView = view;
    injector->backgroundPresenter = SceneBackground();

    root->sceneUIRoot = ui->AddComponent<UI::UIRoot>();
}

}  // namespace Orvik::Battle
