/*
 * Turns a player's text into the JSON notification that carries it as a chat message. The ban and
 * the text are checked first, then the text goes through moderation if the link has it, and last
 * the author's icon and frame are taken from the profile and checked against the inventory.
 * Nothing is published here; the caller gets the text back.
 */
#include "services/backend/functions/ChatLine.h"

#include <algorithm>

#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/PlayerText.h"
#include "services/backend/functions/PubSubLink.h"
#include "src/data/ChatBanInfo.h"
#include "src/data/ChatMessage.h"
#include "src/data/Notification.h"
#include "src/data/PlayerPublicProfile.h"

namespace Orvik::Services::Backend::Functions {

std::string ChatLine::Build(FunctionSession& session, const PubSubLink& link, const std::string& text) {
    auto& caller = session.Caller();
    auto ban = caller.Read<OrvikApi::SharedModels::ChatBanInfo>("ChatBan", {.lenient = true});
    if (ban.Banned(session.Now())) {
        throw FunctionRefusal("Banned. The player may not chat until " + FormatIsoDateTime(ban.BanUntil));
    }
    if (!PlayerText::Acceptable(text, 1, kMaxLength, false)) throw FunctionRefusal("INVALID_MESSAGE");
    std::string shown = text;
    // Without a moderation function the text goes out as typed; with one, the text it returns is
    // what others see, and an empty result refuses the line.
    if (link.moderate) {
        auto moderated = link.moderate(text);
        if (!moderated) throw FunctionRefusal("Content moderation API call failed.");
        shown = std::move(*moderated);
    }

    auto profile = caller.Read<SharedModels::PlayerPublicProfile>("PublicProfile", {.lenient = true});
    auto inventory = session.Inventory(session.CallerId());
    // The class must match as well as the id, so an item of another class cannot serve as an icon
    // or frame. An empty id is returned when the item is not held.
    auto held = [&](const std::string& itemId, const char* itemClass) {
        bool holds = std::any_of(inventory.begin(), inventory.end(), [&](const ItemInstanceRecord& item) {
            return item.itemId == itemId && item.itemClass == itemClass;
        });
        return holds ? itemId : std::string();
    };
    SharedModels::ChatMessagePlayerComment comment;
    comment.PlayerId = session.CallerId();
    comment.IconId = held(profile.Icon, "Icon");
    comment.FrameId = held(profile.Frame, "Frame");
    comment.Message = std::move(shown);

    SharedModels::Notification notification;
    notification.Type = std::string(SharedModels::NotificationType::ChatMessage);
    // The message is itself JSON text inside the notification's JSON, so a reader has to parse
    // twice.
    notification.Message = Json::Dump(SharedModels::ChatMessage::Create(comment));
    notification.CreatedAt = session.Now();
    return Json::Dump(notification);
}

}  // namespace Orvik::Services::Backend::Functions
