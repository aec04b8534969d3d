#include "services/backend/functions/ProfileFunction.h"

#include <algorithm>

#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/PlayerText.h"
#include "src/data/PlayerPublicProfile.h"

namespace Orvik::Services::Backend::Functions {

CloudFunctionAnswer ProfileFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    auto icon = args.Text("Icon");
    auto frame = args.Text("Frame");
    auto title = args.Text("Title");
    auto message = args.Text("Message", 1024);
    if (!PlayerText::Acceptable(message, 0, kMaxMessageLength, true)) throw FunctionRefusal("INVALID_MESSAGE");

    auto inventory = session.Inventory(session.CallerId());
    auto holds = [&](const std::string& itemId, const char* itemClass) {
        return itemId.empty() || std::any_of(inventory.begin(), inventory.end(), [&](const ItemInstanceRecord& item) {
                   return item.itemId == itemId && item.itemClass == itemClass;
               });
    };
    if (!holds(icon, "Icon") || !holds(frame, "Frame") || !holds(title, "Title"))
        throw FunctionRefusal("ITEM_NOT_OWNED");

    auto& player = session.Caller();
    auto profile = player.Read<SharedModels::PlayerPublicProfile>("PublicProfile");
    if (profile.Level == 0) profile = SharedModels::PlayerPublicProfile::Default();
    profile.Icon = icon;
    profile.Frame = frame;
    profile.Title = title;
    profile.Message = message;
    player.Write("PublicProfile", profile);
    return CloudFunctionAnswer::Ok(Json::Dump(profile));
}

}  // namespace Orvik::Services::Backend::Functions
