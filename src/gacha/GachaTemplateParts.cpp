/*
 * Builds pieces of the gacha screens in code, as nodes with their components already wired. The
 * methods build on one another: Picture makes a plain image, SpriteNode adds a sprite loader to
 * it, the icon methods add a table of asset references, and LimitMark and GachaLimitView combine
 * those into the limit display. Each returns a raw pointer to a component on a node placed under
 * the given parent.
 */
#include "src/gacha/GachaTemplateParts.h"

#include <utility>

#include "platform/assets/AssetReference.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "src/masterdata/Rarity.h"
#include "src/gacha/GachaLimit.h"
#include "src/gacha/LimitObject.h"
#include "src/home/menu/ScreenParts.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CurrencyIcon.h"
#include "src/ui/RarityIcon.h"
#include "src/ui/StackLayout.h"
#include "src/ui/UITemplates.h"

namespace Orvik {

using Home::ScreenParts;
using Platform::Assets::AssetReference;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

Platform::UI::Image* GachaTemplateParts::Picture(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, Color color) {
    auto* image = ScreenParts::Node(name, parent, size, position)->AddComponent<Platform::UI::Image>();
    image->color = color;
    // The picture is decoration, so it must not catch pointer input meant for a button around or
    // behind it.
    image->raycastTarget = false;
    return image;
}

UI::AsyncSprite* GachaTemplateParts::SpriteNode(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    // White as the tint leaves the loaded sprite's own colours unchanged.
    auto* image = Picture(name, parent, size, position, Color(1.0f, 1.0f, 1.0f, 1.0f));
    auto* sprite = image->gameObject()->AddComponent<UI::AsyncSprite>();
    sprite->icon = image;
    return sprite;
}

Icon::CurrencyIcon* GachaTemplateParts::CurrencyIconNode(const std::string& name, GameObject* parent, Vector2 position) {
    auto* icon = ScreenParts::Node(name, parent, {64.0f, 64.0f}, position)->AddComponent<Icon::CurrencyIcon>();
    icon->icon = SpriteNode("Image", icon->gameObject(), {64.0f, 64.0f});
    // The keys are the codes passed to SetCurrency, and each also names its file: "PS" maps to the
    // currency prefix followed by PS.png. A new code needs both an entry here and an image of that
    // name.
    for (const char* code : {"TS", "FS", "GD", "PS", "PT", "RC"})
        icon->iconMap[code] = AssetReference(std::string(UI::UITemplates::CurrencyIconPrefix) + code + ".png");
    return icon;
}

Icon::RarityIcon* GachaTemplateParts::RarityIconNode(const std::string& name, GameObject* parent, Vector2 position) {
    auto* icon = ScreenParts::Node(name, parent, {64.0f, 32.0f}, position)->AddComponent<Icon::RarityIcon>();
    icon->icon = SpriteNode("Image", icon->gameObject(), {64.0f, 32.0f});
    // The map is keyed by the enum value, while the file name uses the text beside it, so the two
    // halves of each pair must match.
    for (auto [value, rarityName] : {std::pair{MasterData::Rarity::N, "N"}, std::pair{MasterData::Rarity::R, "R"},
                                     std::pair{MasterData::Rarity::S, "S"}, std::pair{MasterData::Rarity::SS, "SS"},
                                     std::pair{MasterData::Rarity::UR, "UR"}})
        icon->iconMap[value] = AssetReference(std::string(UI::UITemplates::RarityIconPrefix) + rarityName + ".png");
    return icon;
}

LimitObject* GachaTemplateParts::LimitMark(const std::string& name, GameObject* parent, Vector2 position) {
    auto* mark = ScreenParts::Node(name, parent, {200.0f, 60.0f}, position)->AddComponent<LimitObject>();
    mark->limitText = ScreenParts::Label("Limit", mark->gameObject(), "", {80.0f, 60.0f}, {-60.0f, 0.0f});
    mark->leftRarity = RarityIconNode("LeftRarity", mark->gameObject(), {10.0f, 0.0f});
    // The mark keeps the label's object instead of its text, so that the word can be shown or
    // hidden as a whole.
    mark->orObject = ScreenParts::Label("Or", mark->gameObject(), "or", {40.0f, 40.0f}, {50.0f, 0.0f})->gameObject();
    mark->rightRarity = RarityIconNode("RightRarity", mark->gameObject(), {90.0f, 0.0f});
    return mark;
}

// Lays out the count, currency icon and row of marks above a gauge, with the top limit at the
// right end.
GachaLimit* GachaTemplateParts::GachaLimitView(GameObject* parent, Vector2 position) {
    auto* limit = ScreenParts::Node("GachaLimit", parent, {900.0f, 160.0f}, position)->AddComponent<GachaLimit>();
    auto* go = limit->gameObject();
    limit->nowCountText = ScreenParts::Label("NowCount", go, "0", {120.0f, 60.0f}, {-380.0f, 40.0f});
    limit->currencyIcon = CurrencyIconNode("CurrencyIcon", go, {-300.0f, 40.0f});
    auto* marks = ScreenParts::Node("Marks", go, {600.0f, 60.0f}, {60.0f, 40.0f});
    auto* stack = marks->AddComponent<UI::StackLayout>();
    stack->columns = 16;
    stack->cellSize = {120.0f, 60.0f};
    limit->limitObjectParent = marks->transform();
    // The three templates hang under the view itself, not under the Marks row, so the row starts
    // without children and holds only what is added to it later.
    limit->limitObjectTemplate = LimitMark("LimitObjectTemplate", go, {});
    limit->slashObjectTemplate = ScreenParts::Label("Slash", go, "/", {40.0f, 60.0f}, {})->gameObject();
    limit->determineObjectTemplate = ScreenParts::Label("Determine", go, "確定", {80.0f, 60.0f}, {})->gameObject();
    limit->topLimitObject = LimitMark("TopLimitObject", go, {360.0f, 40.0f});
    auto* gauge = Picture("Gauge", go, {800.0f, 20.0f}, {0.0f, -40.0f}, Color(1.0f, 0.8f, 0.2f, 1.0f));
    // The fill method takes effect only with the Filled type; the bar can then show progress by
    // its filled share, so half of it covers 400 of the 800 units.
    gauge->type = Platform::UI::Image::Type::Filled;
    gauge->fillMethod = Platform::UI::Image::FillMethod::Horizontal;
    limit->gaugeImage = gauge;
    return limit;
}

}  // namespace Orvik
