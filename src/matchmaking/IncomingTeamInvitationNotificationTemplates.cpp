#include "src/matchmaking/IncomingTeamInvitationNotificationTemplates.h"

#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/matchmaking/IncomingTeamInvitationNotification.h"
#include "src/ui/CanvasGroupAlphaTween.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik {

using Platform::Core::GameObject;
using Platform::Math::Vector2;

namespace {

GameObject* Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    auto* go = GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<Platform::UI::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

Platform::UI::Text* Label(const std::string& name, GameObject* parent, const std::string& text, Vector2 size, Vector2 position) {
    auto* label = Node(name, parent, size, position)->AddComponent<Platform::UI::Text>();
    label->SetText(text);
    label->raycastTarget = false;
    return label;
}

Platform::UI::Button* MakeButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position) {
    const Vector2 size{220.0f, 80.0f};
    auto* go = Node(name, parent, size, position);
    auto* button = go->AddComponent<Platform::UI::Button>();
    button->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    Label("Text", go, caption, {size.x - 20.0f, size.y - 20.0f}, {});
    return button;
}

}  // namespace

UI::UITemplates::Template IncomingTeamInvitationNotificationTemplates::Template() {
    auto root = GameObject::CreateTemplate("IncomingTeamInvitationNotification");
    root->AddComponent<Platform::UI::RectTransform>();
    root->AddComponent<Platform::UI::Canvas>()->SetSortingOrder(SortingOrder);
    auto* group = root->AddComponent<Platform::UI::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->interactable = false;
    group->blocksRaycasts = false;
    auto* tween = root->AddComponent<Platform::Tween::TweenAnimation>();
    tween->duration = 0.2f;
    tween->ease = Platform::Tween::Ease::OutQuad;
    auto* binding = root->AddComponent<UI::CanvasGroupAlphaTween>();
    binding->tween = tween;
    binding->group = group;
    auto* notice = root->AddComponent<IncomingTeamInvitationNotification>();
    notice->fadeBehaviour = root->AddComponent<UI::FadeBehaviour>();

    // A small panel at the top: the screen under it stays usable.
    auto* panel = Node("Panel", root.get(), {900.0f, 220.0f}, {0.0f, 380.0f});
    panel->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color(0.0f, 0.0f, 0.0f, 0.8f);
    notice->messageText = Label("Message", panel, "", {860.0f, 90.0f}, {0.0f, 50.0f});
    notice->pendButton = MakeButton("PendButton", panel, "保留", {-260.0f, -55.0f});
    notice->acceptButton = MakeButton("AcceptButton", panel, "参加", {0.0f, -55.0f});
    notice->declineButton = MakeButton("DeclineButton", panel, "辞退", {260.0f, -55.0f});
    return root;
}

void IncomingTeamInvitationNotificationTemplates::Register() {
    Platform::Assets::TemplateRegistry::Register(Address, [] { return Template(); });
}

void IncomingTeamInvitationNotificationTemplates::Unregister() { Platform::Assets::TemplateRegistry::Unregister(Address); }

}  // namespace Orvik
