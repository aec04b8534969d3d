#include "apps/orvik/ClientRegistrations.h"

#include "apps/orvik/BattleRegistrations.h"
#include "src/addressable/IDTransformer.h"
#include "src/app/AppScenes.h"
#include "src/app/OtherPlayerProfileStandIn.h"
#include "src/characters/photobooth/PhotoBoothTemplates.h"
#include "src/characters/select/CharacterTopScenes.h"
#include "src/characters/skills/SkillEquipTemplates.h"
#include "src/characters/skins/CharacterSkinScenes.h"
#include "src/characters/skillstairs/SkillStairsScenes.h"
#include "src/characters/story/StoryScenes.h"
#include "src/gacha/GachaTemplates.h"
#include "src/gacha/screen/GachaScenes.h"
#include "src/gacha/stage/scene/GachaStageScenes.h"
#include "src/home/bars/BarTemplates.h"
#include "src/home/items/ItemListTemplates.h"
#include "src/home/options/OptionSettingUITemplates.h"
#include "src/home/scene/HomeScenes.h"
#include "src/home/support/SupportMenuTemplates.h"
#include "src/home/ticker/NotificationTickerTemplates.h"
#include "src/home/voice/VoiceNavigationTemplates.h"
#include "src/matchmaking/battletop/BattleTopScenes.h"
#include "src/matchmaking/job/MatchMakerJobInstaller.h"
#include "src/matchmaking/lineup/BattleMatchMakingLineupTemplates.h"
#include "src/matchmaking/room/BattleMatchMakingRoomScenes.h"
#include "src/matchmaking/screen/scene/BattleMatchMakingScenes.h"
#include "src/matchmaking/team/TeamTemplates.h"
#include "src/network/NetworkScenes.h"
#include "src/network/match/MatchScenes.h"
#include "src/shop/battlepass/BattlePassTemplates.h"
#include "src/shop/purchase/PurchaseServicesInstaller.h"
#include "src/title/TitleScenes.h"
#include "src/tutorial/battle/steps/BattleTutorialStepTemplates.h"
#include "src/tutorial/scene/BattleTutorialScenes.h"
#include "src/tutorial/widgets/TutorialWidgetTemplates.h"
#include "src/shop/inapppurchase/InAppPurchaseServicesInstaller.h"

namespace Orvik::Client {

void ClientRegistrations::Register() {
    IDTransformer::SetInternalIdTransform();
    AppScenes::Register();
    OtherPlayerProfileStandIn::Register();
    Title::TitleScenes::Register();
    // The purchase controller and confirmation dialog in the application context; the lottery's dialog.
    PurchaseServicesInstaller::Register();
    // Real-money purchases and the paid shop, which the header, the gacha and the shop open.
    InAppPurchase::InAppPurchaseServicesInstaller::Register();
    GachaTemplates::Register();
    // The gacha scene with its screen and line-up dialog.
    GachaScenes::Register();
    GachaStage::GachaStageScenes::Register();
    // The menu's screens first: their installers ride on the header template the bars build.
    Home::OptionSettingUITemplates::Register();
    Home::SupportMenuTemplates::Register();
    Home::ItemListTemplates::Register();
    // The battle pass's installer on the header, ahead of its stand-in.
    BattlePassTemplates::Register();
    Home::BarTemplates::Register();
    Home::NotificationTickerTemplates::Register();
    Home::VoiceNavigationTemplates::Register();
    Home::HomeScenes::Register();
    BattleTopScenes::Register();
    // The character screens: the character top and detail scenes, the skill equip screen, the
    // skill stairs scene, the story scene and the skin scene.
    Characters::CharacterTopScenes::Register();
    Characters::SkillEquipTemplates::Register();
    Characters::SkillStairsScenes::Register();
    Characters::StoryScenes::Register();
    Characters::CharacterSkinScenes::Register();
    Network::NetworkScenes::Register();
    Network::MatchScenes::Register();
    MatchMaking::MatchMakerJobInstaller::Register();
    MatchMaking::TeamTemplates::Register();
    BattleMatchMakingRoomScenes::Register();
    BattleMatchMakingScenes::Register();
    BattleMatchMakingLineupTemplates::Register();
    // The battle: its HUD, bodies, skills, brains, items, effects and voices.
    BattleRegistrations::Register();
    // The marker and camera the tutorial scripts place.
    Tutorial::BattleTutorialStepTemplates::Register();
    // The battle tutorial scene, on the match road's battle scene.
    Tutorial::BattleTutorialScenes::Register();
    // The tutorial widgets and their factories in the application context.
    Tutorial::TutorialWidgetTemplates::Register();
    // The photo booth, its stages and its factory in the application context.
    PhotoBooth::PhotoBoothTemplates::Register();
}

}  // namespace Orvik::Client
