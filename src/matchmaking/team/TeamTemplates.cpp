/*
 * Builds the incoming invitation notice in code and ties it to the team installer. The template
 * factory assembles a root with its canvas, fade and notice component, then a band holding the
 * message and three buttons, and stores the fade, text and buttons in the notice's fields.
 * Register puts that factory and the installer's reference under the same address, and Unregister
 * takes back both.
 */
#include "src/matchmaking/team/TeamTemplates.h"
#include "src/ui/ScreenCanvas.h"

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/home/menu/ScreenParts.h"
#include "src/matchmaking/IncomingTeamInvitationNotification.h"
#include "src/matchmaking/team/TeamInstaller.h"

namespace Orvik::MatchMaking {

using Home::ScreenParts;
using Platform::Core::GameObject;

UI::UITemplates::Template TeamTemplates::IncomingTeamInvitationNotificationTemplate() {
    auto root = GameObject::CreateTemplate("IncomingTeamInvitationNotification");
    root->AddComponent<Platform::UI::RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(root.get(), SortingOrder);
    auto* notice = root->AddComponent<IncomingTeamInvitationNotification>();
    notice->fadeBehaviour = ScreenParts::AlphaFade(root.get());
    // A band near the top that leaves the screen below it usable.
    auto* band = ScreenParts::Node("Band", root.get(), {1100.0f, 260.0f}, {0.0f, 300.0f});
    band->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color(0.0f, 0.0f, 0.0f, 0.8f);
    notice->messageText = ScreenParts::Label("Message", band, "", {1040.0f, 110.0f}, {0.0f, 60.0f});
    // MakeButton takes the position before the size, the reverse of Label. Around the band's
    // centre the buttons reach from -510 to 510, within its half width of 550, with gaps of 60:
    // the left one ends at -360 + 150 = -210 and the middle one starts at -150.
    notice->pendButton = ScreenParts::MakeButton("Pend", band, "保留", {-360.0f, -60.0f}, {300.0f, 90.0f});
    notice->declineButton = ScreenParts::MakeButton("Decline", band, "拒否", {0.0f, -60.0f}, {300.0f, 90.0f});
    notice->acceptButton = ScreenParts::MakeButton("Accept", band, "参加", {360.0f, -60.0f}, {300.0f, 90.0f});
    return root;
}

void TeamTemplates::Register() {
    Platform::Assets::TemplateRegistry::Register(IncomingTeamInvitationNotificationAddress,
                                                 [] { return IncomingTeamInvitationNotificationTemplate(); });
    TeamInstaller::Register(Platform::Assets::AssetReference(IncomingTeamInvitationNotificationAddress));
}

void TeamTemplates::Unregister() {
    Platform::Assets::TemplateRegistry::Unregister(IncomingTeamInvitationNotificationAddress);
    TeamInstaller::Unregister();
}

}  // namespace Orvik::MatchMaking
