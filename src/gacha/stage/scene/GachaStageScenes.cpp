/*
 * Builds the gacha stage in code: its scene, its screen and its result dialogs, and registers each
 * builder under an address. The scene's builder makes the capsules, the reveal and the sound
 * player first, then a director whose players bind all of them by name, and last hands the parts
 * to the installer and the scene root. The screen is not part of the scene's objects; the
 * installer refers to it by address, and the screen refers to the dialogs in the same way.
 * Register has to run before any of these addresses is loaded.
 */
#include "src/gacha/stage/scene/GachaStageScenes.h"

#include "platform/animation/Animator.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/audio/CueSheet.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/characters/SkillIcon.h"
#include "src/characters/skills/SkillWidgetParts.h"
#include "src/data/Enum.h"
#include "src/gacha/GachaSelectDialogInstaller.h"
#include "src/gacha/GachaStageInstaller.h"
#include "src/gacha/GachaTemplates.h"
#include "src/gacha/GachaTemplateParts.h"
#include "src/gacha/stage/GachaResultDialog.h"
#include "src/gacha/stage/GachaResultDialogInstaller.h"
#include "src/gacha/stage/GachaResultItem.h"
#include "src/gacha/stage/GachaStageAnimationSettingsInstaller.h"
#include "src/gacha/stage/GachaStageAvatarIconView.h"
#include "src/gacha/stage/GachaStageGetVariationView.h"
#include "src/gacha/stage/GachaStageItemCapsulesView.h"
#include "src/gacha/stage/GachaStagePickupView.h"
#include "src/gacha/stage/GachaStagePresenter.h"
#include "src/gacha/stage/GachaStageTitleView.h"
#include "src/gacha/stage/GachaTimelineDirector.h"
#include "src/gacha/stage/GachaTimelineJson.h"
#include "src/gacha/stage/scene/GachaStageSceneRoot.h"
#include "src/home/menu/ScreenParts.h"
#include "src/settings/SoundLayer.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/gacha/GachaSoundPlayer.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/RewardIcon.h"
#include "src/ui/ScreenCanvas.h"
#include "src/ui/UITemplates.h"

namespace Orvik::GachaStage {

using Home::ScreenParts;
using MasterData::Rarity;
using Platform::Assets::AssetReference;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;
using Level = GachaStageItemLevel;

namespace {

constexpr float Width = UI::ScreenCanvas::ReferenceWidth;
constexpr float Height = UI::ScreenCanvas::ReferenceHeight;

using Parts = GachaTemplateParts;

Icon::RewardIcon* RewardIconNode(const std::string& name, GameObject* parent, Vector2 position) {
    return UI::UITemplates::BuildRewardIconOn(ScreenParts::Node(name, parent, {140.0f, 140.0f}, position));
}

// Each step's sounds come from the stage's own sheet.
std::shared_ptr<const Sound::SoundMasterData> Cue(int id, const std::string& name) {
    // The bare name goes with the id and the sheet, while the first argument carries a prefix, as
    // in "Gacha:SE_Gacha_Pop".
    return std::make_shared<Sound::SoundMasterData>("Gacha:" + name, GachaStageScenes::CueSheetAddress, id, name);
}

// Hands the row back through the reference parameter. The order in which views are added matters:
// BuildDirector numbers its references by it, so "Capsule3" in a timeline means the fourth view
// here.
void BuildCapsules(GameObject* canvas, GachaStageItemCapsulesView*& row) {
    auto* rowObject = ScreenParts::Node("Capsules", canvas, {Width, 200.0f}, {0.0f, -380.0f});
    row = rowObject->AddComponent<GachaStageItemCapsulesView>();
    const Color colours[] = {Color(0.6f, 0.7f, 0.9f, 1.0f), Color(0.95f, 0.8f, 0.3f, 1.0f), Color(0.95f, 0.4f, 0.8f, 1.0f)};
    for (int i = 0; i < GachaStageScenes::CapsuleCount; ++i) {
        // Positions run from -810 in steps of 180, so index 9 lands at -810 + 180 * 9 = 810 and a
        // row of ten is centred. At a width of 120, neighbours stand 60 apart.
        auto* capsule = Parts::Picture("Capsule" + std::to_string(i), rowObject, {120.0f, 120.0f}, {-810.0f + 180.0f * static_cast<float>(i), 0.0f},
                                colours[0]);
        auto* view = capsule->gameObject()->AddComponent<GachaStageItemCapsuleView>();
        view->animator = capsule->gameObject()->AddComponent<Platform::Animation::Animator>();
        view->popAnimationNames = {{Level::R, "Capsule_Pop_R"}, {Level::SR, "Capsule_Pop_SR"}, {Level::SSR, "Capsule_Pop_SSR"}};
        // A capsule starts hidden; the pop event of a timeline shows it and the open event hides
        // it again.
        capsule->gameObject()->SetActive(false);
        row->views.emplace_back(view);
    }
}

// Builds the full-size reveal panel and fills the view's fields on the way. The flat parts go
// under the canvas, but the placeholders for the bodies go under world, so the view holds
// references into both trees.
GachaStagePickupView* BuildPickup(GameObject* canvas, GameObject* world) {
    auto* panel = ScreenParts::Node("Pickup", canvas, {Width, Height});
    auto* view = panel->AddComponent<GachaStagePickupView>();
    const std::pair<Level, Color> levels[] = {{Level::R, Color(0.3f, 0.4f, 0.6f, 0.5f)},
                                              {Level::SR, Color(0.8f, 0.6f, 0.1f, 0.5f)},
                                              {Level::SSR, Color(0.8f, 0.2f, 0.7f, 0.5f)}};
    // Each level gets a background and a halo in the same half-transparent colour, both filed
    // under the level. All of them are left active here, unlike the optional parts further down.
    for (const auto& [level, colour] : levels) {
        const std::string name(EnumName(level));
        auto* background = Parts::Picture("Background_" + name, panel, {Width, Height}, {}, colour);
        view->backgroundPlaceholderDictionary[level] = background->gameObject();
        auto* halo = Parts::Picture("Halo_" + name, panel, {700.0f, 700.0f}, {0.0f, 60.0f}, colour);
        view->haloPlaceholderDictionary[level] = halo->gameObject();
    }
    // Only references are made here. The address is put together from the rarity's name, so an
    // icon file has to be named exactly after its enum entry. This is the master data's rarity, a
    // different scale from the three display levels above.
    for (Rarity rarity : {Rarity::N, Rarity::R, Rarity::S, Rarity::SS, Rarity::UR})
        view->rairitySpriteDictionary[rarity] = AssetReference(std::string(UI::UITemplates::RarityIconPrefix) + std::string(EnumName(rarity)) + ".png");
    view->rairityImage = Parts::SpriteNode("Rarity", panel, {200.0f, 100.0f}, {-700.0f, 380.0f});
    view->displayName = ScreenParts::Label("DisplayName", panel, "", {900.0f, 80.0f}, {0.0f, -200.0f});
    view->subDisplayName = ScreenParts::Label("SubDisplayName", panel, "", {900.0f, 60.0f}, {0.0f, -260.0f});
    auto* newMessage = ScreenParts::Node("NewMessage", panel, {200.0f, 80.0f}, {-700.0f, 280.0f});
    ScreenParts::Label("Label", newMessage, "NEW", {200.0f, 80.0f}, {});
    view->newMessagePlaceholder = newMessage;
    auto* skillMessage = ScreenParts::Node("AdditionalSkillMessage", panel, {700.0f, 100.0f}, {500.0f, -300.0f});
    view->additionalSkillName = ScreenParts::Label("SkillName", skillMessage, "", {500.0f, 80.0f}, {80.0f, 0.0f});
    view->additionalSkillIcon = Parts::SpriteNode("SkillIcon", skillMessage, {90.0f, 90.0f}, {-280.0f, 0.0f});
    // The name and the icon are bound to the view on their own, but they are shown and hidden
    // through this parent, so neither needs a switch of its own.
    skillMessage->SetActive(false);
    view->additionalSkillMessagePlaceholder = skillMessage;
    auto* iconPlaceholder = ScreenParts::Node("ItemIconPlaceholder", panel, {400.0f, 400.0f}, {0.0f, 80.0f});
    view->itemIcon = Parts::SpriteNode("ItemIcon", iconPlaceholder, {400.0f, 400.0f}, {});
    iconPlaceholder->SetActive(false);
    view->itemIconPlaceholder = iconPlaceholder;
    // The stones stand at x = 600, 670 and 740. With a width of 60 they cover 570 to 770, and the
    // mask made below, centred on 670 and 300 wide, reaches from 520 to 820 and so covers all of
    // them.
    for (int i = 0; i < 3; ++i) {
        auto* node = Parts::Picture("ReduceStone" + std::to_string(i), panel, {60.0f, 60.0f}, {600.0f + 70.0f * static_cast<float>(i), 300.0f},
                             Color(0.4f, 0.9f, 1.0f, 1.0f));
        node->gameObject()->SetActive(false);
        view->reduceStoneNodes.emplace_back(node->gameObject());
    }
    auto* mask = Parts::Picture("ReduceStoneMask", panel, {300.0f, 100.0f}, {670.0f, 300.0f}, Color(0.0f, 0.0f, 0.0f, 0.3f));
    // Only the image is switched off and its object stays active, the reverse of the stones, which
    // are hidden by object. To show the mask, enable the component; activating the object changes
    // nothing.
    mask->SetEnabled(false);
    view->reduceStoneMask = mask;

    auto* series = ScreenParts::Node("GetVariation", panel, {800.0f, 160.0f}, {0.0f, 300.0f});
    auto* seriesView = series->AddComponent<GachaStageGetVariationView>();
    for (int i = 0; i < GachaStageScenes::AvatarIconCount; ++i) {
        // Icons start at -240 and stand 160 apart, so index 3 lands at 240 and a row of four is
        // centred on the panel.
        auto* icon = ScreenParts::Node("AvatarIcon" + std::to_string(i), series, {140.0f, 140.0f}, {-240.0f + 160.0f * static_cast<float>(i), 0.0f});
        auto* iconView = icon->AddComponent<GachaStageAvatarIconView>();
        iconView->avatarImage = Parts::SpriteNode("Avatar", icon, {140.0f, 140.0f}, {});
        iconView->animator = icon->AddComponent<Platform::Animation::Animator>();
        seriesView->avatarIconViews.emplace_back(iconView);
    }
    series->SetActive(false);
    view->getVariationView = seriesView;

    // The bodies stand in the stage's world: the near one in front, the far one behind; the killer
    // role's two forms stand apart.
    auto placeholder = [world](const std::string& name, Platform::Math::Vector3 position) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(world->transform(), false);
        // The position is local to the stage's world, which BuildGachaStage puts at y = -2000; {0,
        // 0, 3} therefore stands at {0, -2000, 3} in the scene. Moving the world moves all the
        // bodies together.
        go->transform()->SetLocalPosition(position);
        return go;
    };
    view->characterModelPlaceholderSettings.defaultPlaceholder = {placeholder("NearPlaceholder", {0.0f, 0.0f, 0.0f}),
                                                                  placeholder("FarPlaceholder", {0.0f, 0.0f, 3.0f})};
    view->characterModelPlaceholderSettings.overridePlaceholderDictionary[MasterData::InGameCharacterRole::Killer] = {
        placeholder("KillerNearPlaceholder", {-0.8f, 0.0f, 0.0f}), placeholder("KillerFarPlaceholder", {0.8f, 0.0f, 3.0f})};
    return view;
}

// Makes one player for each step whose timeline loads and files it under that step. A step without
// a timeline gets no entry at all, not a null one, so a reader of gachaTimelineDictionary has to
// allow for a missing key.
GachaTimelineDirector* BuildDirector(const std::vector<GachaStageItemCapsuleView*>& capsules, GachaStagePickupView* pickup,
                                     Sound::GachaSoundPlayer* sound) {
    auto* go = GameObject::Create("GachaTimelineDirector");
    auto* director = go->AddComponent<GachaTimelineDirector>();
    // The loader for these assets must be known before the first load below. Register has usually
    // done this already, and a repeated call does nothing.
    GachaTimelineJson::EnsureRegistered();
    for (const auto& [state, name] : EnumEntries(GachaTimelineState{})) {
        std::shared_ptr<Platform::Timeline::TimelineAsset> timeline;
        const auto address = GachaStageScenes::TimelineAddress(state);
        try {
            timeline = Platform::Assets::Addressables::LoadAssetImmediate<Platform::Timeline::TimelineAsset>(address);
        } catch (const std::exception& e) {
            // A timeline that throws is logged and skipped, so a bad file costs its own step and
            // not the whole scene. A load that gives null is skipped below without a message.
            Platform::Core::Debug::LogError("[GachaStage] The timeline \"" + address + "\" does not load: " + e.what(), go);
            continue;
        }
        if (!timeline) continue;
        auto* playerObject = GameObject::Create("Timeline_" + std::string(name));
        playerObject->transform()->SetParent(go->transform(), false);
        auto* player = playerObject->AddComponent<Platform::Timeline::PlayableDirector>();
        // No player may start by itself, or the steps would all run at once when the scene comes
        // up.
        player->playOnAwake = false;
        player->playableAsset = std::move(timeline);
        // The tap to start goes round until tapped.
        player->extrapolationMode =
            state == GachaTimelineState::TapStart ? Platform::Timeline::DirectorWrapMode::Loop : Platform::Timeline::DirectorWrapMode::None;
        // These are the names an event's "receiver" can use: an event with "receiver": "Capsule0"
        // reaches the first capsule. Changing a name here cuts off the timelines that use it. What
        // is bound is the game object, not the view on it.
        for (std::size_t i = 0; i < capsules.size(); ++i) player->SetReferenceValue("Capsule" + std::to_string(i), capsules[i]->gameObject());
        player->SetReferenceValue("PickupView", pickup->gameObject());
        player->SetReferenceValue("SoundPlayer", sound->gameObject());
        director->gachaTimelineDictionary[state] = player;
    }
    return director;
}

// The installer is put on the context early, but its views and director are filled in near the
// end, since they do not exist before. It is complete only when this function returns, so nothing
// may install from it midway.
void BuildGachaStage() {
    auto* context = GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
    context->scriptableObjectInstallers.push_back(
        std::make_shared<GachaStageAnimationSettingsInstaller>(GachaStageAnimationSettingsInstaller::Shipped()));
    auto* installer = GameObject::Create("GachaStageInstaller")->AddComponent<GachaStageInstaller>();
    installer->mainUITemplateAssetReference = AssetReference(GachaStageScenes::GachaStageUIAddress);
    context->monoInstallers.emplace_back(installer);
    // The template behind this address belongs to GachaTemplates, which is why Register calls
    // GachaTemplates::Register as well.
    auto* select = GameObject::Create("GachaSelectDialogInstaller")->AddComponent<GachaSelectDialogInstaller>();
    select->gachaSelectDialogTemplateAssetReference = AssetReference(GachaTemplates::GachaSelectDialogAddress);
    context->monoInstallers.emplace_back(select);

    auto* world = GameObject::Create("GachaStageWorld");
    world->transform()->SetPosition({0.0f, -2000.0f, 0.0f});
    auto* canvas = GameObject::Create("GachaStageCanvas");
    canvas->AddComponent<Platform::UI::RectTransform>()->SetSizeDelta({Width, Height});
    UI::ScreenCanvas::AddTo(canvas, 0);
    Parts::Picture("Backdrop", canvas, {Width, Height}, {}, Color(0.05f, 0.04f, 0.1f, 1.0f));

    auto* title = ScreenParts::Node("Title", canvas, {400.0f, 100.0f}, {700.0f, 460.0f})->AddComponent<GachaStageTitleView>();
    // Both labels are built in the same place and left active, so the title view has to pick one
    // or they overlap.
    auto* one = ScreenParts::Node("OneLottery", title->gameObject(), {400.0f, 100.0f});
    ScreenParts::Label("Label", one, "1回", {400.0f, 100.0f}, {});
    auto* ten = ScreenParts::Node("TenLottery", title->gameObject(), {400.0f, 100.0f});
    ScreenParts::Label("Label", ten, "10回", {400.0f, 100.0f}, {});
    title->oneLotteryIconPlaceholder = one;
    title->tenLotteryIconPlaceholder = ten;

    GachaStageItemCapsulesView* row = nullptr;
    BuildCapsules(canvas, row);
    // The reveal needs both trees: the canvas for its panel and the world for the bodies'
    // placeholders.
    auto* pickup = BuildPickup(canvas, world);

    auto* sound = GameObject::Create("GachaSoundPlayer")->AddComponent<Sound::GachaSoundPlayer>();
    sound->soundEffectLayer = Sound::SoundLayer("UI");
    // Effects take the ids 1 to 6 and the music 7. The two lists name cues of the same sheet, so
    // an id is not used twice across them.
    sound->soundEffectDataList = {Cue(1, "SE_Gacha_Pop"),  Cue(2, "SE_Gacha_Flash"),  Cue(3, "SE_Gacha_Reverse"),
                                  Cue(4, "SE_Gacha_Open"), Cue(5, "SE_Gacha_RankUp"), Cue(6, "SE_Gacha_PickUp")};
    sound->backgroundMusicDataList = {Cue(7, "BGM_Gacha")};

    std::vector<GachaStageItemCapsuleView*> capsules;
    // Keeps the row's order, on which the numbered capsule references rest.
    for (const auto& view : row->views) capsules.push_back(view.get());
    auto* director = BuildDirector(capsules, pickup, sound);

    installer->titleView = title;
    installer->capsulesView = row;
    installer->pickupView = pickup;
    installer->timelineDirector = director;
    // Preload loads the effects through this reference; left empty, it would skip the loading and
    // go straight to the screen.
    GameObject::Create("GachaStageScene")->AddComponent<GachaStageSceneRoot>()->soundPlayer = sound;
}

}  // namespace

// The step's name is part of the address: PlayingStage1 gives the prefix followed by
// "PlayingStage1". Renaming a step therefore means renaming its timeline asset too.
std::string GachaStageScenes::TimelineAddress(GachaTimelineState state) { return TimelineAddressPrefix + std::string(EnumName(state)); }

// Builds the layer of buttons that lies over the stage, and names the addresses of both result
// dialogs for the installer on the same root.
std::shared_ptr<GameObject> GachaStageScenes::GachaStageUITemplate() {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen("GachaStageUI", HeaderMode::Disabled, FooterMode::Disabled, &fader);
    // The stage shows through; only the buttons take taps.
    if (auto* backdrop = root->GetComponent<Platform::UI::Image>()) {
        backdrop->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
        // An image with zero alpha can still catch taps, so making it transparent is not enough.
        backdrop->raycastTarget = false;
    }
    auto* dialogs = root->AddComponent<GachaResultDialogInstaller>();
    dialogs->gachaOneResultDialogTemplateAssetReference = AssetReference(GachaOneResultDialogAddress);
    dialogs->gachaTenResultDialogTemplateAssetReference = AssetReference(GachaTenResultDialogAddress);
    auto* presenter = root->AddComponent<GachaStagePresenter>();
    presenter->startButton = ScreenParts::MakeButton("StartButton", root.get(), "TAP TO START", {0.0f, 0.0f}, {Width, Height - 240.0f});
    presenter->tapSkipButton = ScreenParts::MakeButton("TapSkipButton", root.get(), "", {0.0f, 0.0f}, {Width, Height - 240.0f});
    // It has the same place and size as the start button, so only one of the two should be active
    // at a time, beginning with the start button.
    presenter->tapSkipButton->gameObject()->SetActive(false);
    // Offsets count from the centre: the button's right edge lies at half the width - 180 + 140,
    // which is 40 inside the screen's edge.
    presenter->allSkipButton = ScreenParts::MakeButton("AllSkipButton", root.get(), "SKIP", {Width / 2.0f - 180.0f, Height / 2.0f - 80.0f},
                                                       {280.0f, 100.0f});
    return root;
}

// One layout serves both dialogs; the flag changes nothing but the root's name.
std::shared_ptr<GameObject> GachaStageScenes::GachaResultDialogTemplate(bool ten) {
    UI::FadeBehaviour* fader = nullptr;
    auto root = ScreenParts::Screen(ten ? "GachaTenResultDialog" : "GachaOneResultDialog", HeaderMode::Keep, FooterMode::Keep, &fader);
    auto* panel = ScreenParts::Node("Panel", root.get(), {1500.0f, 900.0f});
    panel->AddComponent<Platform::UI::Image>()->color = Color(0.1f, 0.1f, 0.15f, 0.95f);
    auto* dialog = root->AddComponent<GachaResultDialog>();
    dialog->fader = fader;

    auto* limit = GachaTemplateParts::GachaLimitView(panel, {0.0f, 380.0f});
    dialog->gachaLimitPlaceholder = limit->gameObject();
    dialog->gachaLimit = limit;
    auto* results = ScreenParts::Node("Results", panel, {1400.0f, 480.0f}, {0.0f, 60.0f});
    dialog->resultParent = results;
    // A single item is built as the pattern for the results. Its frames, skill icon, NEW mark and
    // stone all start hidden, so a copy shows just the reward icon until it is filled in.
    auto* itemObject = ScreenParts::Node("ResultItem", panel, {140.0f, 200.0f});
    auto* item = itemObject->AddComponent<GachaResultItem>();
    // The frames are 150 wide and made before the reward icon of 140, which leaves a rim of 5 on
    // each side when one is shown.
    item->characterIconPlaceholder = Parts::Picture("CharacterFrame", itemObject, {150.0f, 150.0f}, {}, Color(0.9f, 0.7f, 0.2f, 1.0f))->gameObject();
    item->avatarIconPlaceholder = Parts::Picture("AvatarFrame", itemObject, {150.0f, 150.0f}, {}, Color(0.8f, 0.3f, 0.8f, 1.0f))->gameObject();
    item->characterIconPlaceholder->SetActive(false);
    item->avatarIconPlaceholder->SetActive(false);
    item->rewardIcon = RewardIconNode("RewardIcon", itemObject, {});
    item->skillIcon = Characters::SkillWidgetParts::Icon("SkillIcon", itemObject, {60.0f, 60.0f}, {50.0f, -50.0f});
    item->skillIcon->gameObject()->SetActive(false);
    auto* newImage = ScreenParts::Node("New", itemObject, {80.0f, 40.0f}, {-40.0f, 70.0f});
    ScreenParts::Label("Label", newImage, "NEW", {80.0f, 40.0f}, {});
    newImage->SetActive(false);
    item->newImage = newImage;
    auto* stone = ScreenParts::Node("ReduceStone", itemObject, {140.0f, 60.0f}, {0.0f, -90.0f});
    item->reduceStoneIcon = RewardIconNode("ReduceStoneIcon", stone, {});
    // Hiding the parent hides the stone's icon with it, so showing the stone again takes one
    // switch, through reduceStonePlaceholder.
    stone->SetActive(false);
    item->reduceStonePlaceholder = stone;
    dialog->resultItemIconTemplate = item;

    auto* stones = ScreenParts::Node("StoneTexts", panel, {1200.0f, 60.0f}, {0.0f, -230.0f});
    ScreenParts::Label("RedeemLabel", stones, "獲得RC", {200.0f, 60.0f}, {-400.0f, 0.0f});
    dialog->redeemStoneText = ScreenParts::Label("RedeemStone", stones, "0", {200.0f, 60.0f}, {-200.0f, 0.0f});
    ScreenParts::Label("TotalLabel", stones, "所持RC", {200.0f, 60.0f}, {100.0f, 0.0f});
    dialog->totalStoneText = ScreenParts::Label("TotalStone", stones, "0", {200.0f, 60.0f}, {300.0f, 0.0f});
    // The captions and both amounts are switched together through this parent; the "0" texts only
    // stand until the dialog sets real amounts.
    stones->SetActive(false);
    dialog->stoneTextsPlaceholder = stones;

    dialog->oneLotteryButton = ScreenParts::MakeButton("OneLotteryButton", panel, "1回引く", {-420.0f, -360.0f}, {320.0f, 100.0f});
    dialog->tenLotteryButton = ScreenParts::MakeButton("TenLotteryButton", panel, "10回引く", {0.0f, -360.0f}, {320.0f, 100.0f});
    dialog->closeButton = ScreenParts::MakeButton("CloseButton", panel, "閉じる", {420.0f, -360.0f}, {320.0f, 100.0f});
    return root;
}

// Gives four fixed addresses and one for each step, 4 + 15 = 19 in all. A step is listed whether
// or not its timeline loads, and the scene's own address is not in the list.
std::vector<std::string> GachaStageScenes::Addresses() {
    std::vector<std::string> addresses{GachaStageUIAddress, GachaOneResultDialogAddress, GachaTenResultDialogAddress, CueSheetAddress};
    for (const auto& [state, name] : EnumEntries(GachaTimelineState{})) addresses.push_back(TimelineAddress(state));
    return addresses;
}

// Registers the asset loaders first, then the scene and the templates. The registries receive
// functions, not finished objects, and the small lambdas fix the flag that tells the two dialogs
// apart.
void GachaStageScenes::Register() {
    GachaTimelineJson::EnsureRegistered();
    Platform::Audio::CueSheet::EnsureRegistered();
    Platform::Scenes::SceneRegistry::Register(SceneAddress, BuildGachaStage);
    Platform::Assets::TemplateRegistry::Register(GachaStageUIAddress, [] { return GachaStageUITemplate(); });
    Platform::Assets::TemplateRegistry::Register(GachaOneResultDialogAddress, [] { return GachaResultDialogTemplate(false); });
    Platform::Assets::TemplateRegistry::Register(GachaTenResultDialogAddress, [] { return GachaResultDialogTemplate(true); });
    // The draw-again road's select dialog; the gacha screen registers the same.
    GachaTemplates::Register();
}

// Takes back the scene and the three templates registered by address here. The timeline loader
// stays, as it is registered once per process and a later Register would not add it again. The
// entries of GachaTemplates also stay, since the gacha screen registers the same ones.
void GachaStageScenes::Unregister() {
    Platform::Scenes::SceneRegistry::Unregister(SceneAddress);
    Platform::Assets::TemplateRegistry::Unregister(GachaStageUIAddress);
    Platform::Assets::TemplateRegistry::Unregister(GachaOneResultDialogAddress);
    Platform::Assets::TemplateRegistry::Unregister(GachaTenResultDialogAddress);
}

}  // namespace Orvik::GachaStage
