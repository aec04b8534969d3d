#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/scenes/SceneContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "src/battle/hud/BattleHud.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/FeedMessageOrganizer.h"
#include "src/battle/hud/FeedMessageRepository.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/battle/hud/presenter/InGameHudBuilder.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/repositories/OptionSettingRepository.h"

namespace Orvik::Testing {

// What the battle scene's installer makes for the HUD, made directly for a HUD built without it:
// the feed repository, the feed organizer with the shipped records, and the camera organizer.
inline Battle::CameraOrganizer* MakeHudSceneServices() {
    using Platform::Core::GameObject;
    GameObject::Create("FeedMessageRepository")->AddComponent<Battle::FeedMessageRepository>();
    GameObject::Create("FeedMessageOrganizer")->AddComponent<Battle::FeedMessageOrganizer>()->defaultFeedMessageMap =
        Battle::BattleHud::DefaultFeedMessages();
    return GameObject::Create("CameraOrganizer")->AddComponent<Battle::CameraOrganizer>();
}

// The battle HUD built under `root` on an unscaled canvas named `canvasName`, injected as the battle
// scene's root injects it: the camera organizer, and the option settings and API cache of the
// application context. Null without an application context.
inline Battle::InGamePresenter* BuildInjectedHud(Platform::Core::GameObject& root, const std::string& canvasName) {
    auto* container = Platform::Scenes::SceneContext::ApplicationContainer();
    if (!container) return nullptr;
    auto* canvas = Platform::Core::GameObject::Create(canvasName, root.transform());
    canvas->AddComponent<Platform::UI::RectTransform>();
    canvas->AddComponent<Platform::UI::Canvas>();
    auto* presenter = Battle::InGameHudBuilder::Build(root.transform(), canvas->transform());
    presenter->Inject(Battle::CameraOrganizer::Instance(), nullptr, container->TryResolve<Repository::OptionSettingRepository>(), nullptr,
                      container->TryResolve<RemoteAPI::ApiCacheController>());
    return presenter;
}

}  // namespace Orvik::Testing
