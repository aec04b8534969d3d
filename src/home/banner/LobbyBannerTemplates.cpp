/*
 * Assembles the banner strip in code and fills the references that LobbyBanner expects. Build
 * returns a banner with one page and one dot as templates, which the banner later hides and copies
 * for each page.
 */
#include "src/home/banner/LobbyBannerTemplates.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "src/home/banner/LobbyBanner.h"
#include "src/home/menu/ScreenParts.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/ImageFromUrl.h"

namespace Orvik::Home {

using Platform::Core::GameObject;

LobbyBanner* LobbyBannerTemplates::Build(GameObject* parent) {
    const Platform::Math::Vector2 pageSize{640.0f, 240.0f};
    // The extra 40 units of height make room for the dots: the pages are raised by 20 and the dots
    // sit at y = -120.
    auto* strip = ScreenParts::Node("LobbyBanner", parent, {pageSize.x, pageSize.y + 40.0f}, {-560.0f, -260.0f});
    // The shutter: hidden and closed to input until the pages are built.
    ScreenParts::AlphaFadeParts(strip);
    auto* banner = strip->AddComponent<LobbyBanner>();
    banner->shutter = strip->AddComponent<UI::FadeBehaviour>();

    // Pages sit side by side, one page width apart, inside the strip's viewport.
    auto* content = ScreenParts::Node("Content", strip, pageSize, {0.0f, 20.0f});
    banner->contentRoot = content->transform();
    auto* page = ScreenParts::Node("BannerItem", content, pageSize);
    auto* picture = page->AddComponent<Platform::UI::Image>();
    auto* image = page->AddComponent<UI::ImageFromUrl>();
    // The loader and the button share one Image, so the picture that gets loaded is also the
    // button's target graphic.
    image->imageComponent = picture;
    auto* button = page->AddComponent<Platform::UI::Button>();
    button->SetTargetGraphic(picture);
    auto* item = page->AddComponent<LobbyBannerItem>();
    item->imageFromUrl = image;
    item->button = button;
    banner->bannerItemTemplate = item;

    auto* dots = ScreenParts::Node("Indicator", strip, {pageSize.x, 30.0f}, {0.0f, -pageSize.y / 2.0f});
    // LobbyBanner puts the copied dots under this object and adds them to this group, so the group
    // has to sit on their parent.
    banner->indicatorGroup = dots->AddComponent<Platform::UI::ToggleGroup>();
    auto* dot = ScreenParts::Node("IndicatorDot", dots, {24.0f, 24.0f});
    auto* toggle = dot->AddComponent<Platform::UI::Toggle>();
    toggle->SetTargetGraphic(dot->AddComponent<Platform::UI::Image>());
    banner->indicatorDotTemplate = toggle;
    return banner;
}

}  // namespace Orvik::Home
