/*
 * Answers two player requests, listing friends and changing the display name, and registers both
 * in the operation table under session ticket authentication. Each handler reads its fields from
 * the request body, acts through the server API as the player in the context, and returns the JSON
 * answer. Bad input is reported by throwing.
 */
#include "services/backend/PlayerOperations.h"

#include <nlohmann/json.hpp>

#include "services/backend/BackendError.h"
#include "services/backend/BackendStorage.h"
#include "services/backend/PlayerText.h"
#include "services/backend/RequestFields.h"
#include "services/backend/ServerApi.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

// Friends of outside platforms are not kept, so the members asking for them change nothing.
json GetFriendsList(OperationContext& ctx) {
    RequestFields::Bool(ctx.body, "IncludeFacebookFriends", false);
    RequestFields::Bool(ctx.body, "IncludeSteamFriends", false);
    bool withProfile = false, showName = false, showTags = false;
    // A null ProfileConstraints counts as absent. An empty object still turns profiles on, but
    // each then holds just the PlayerId, as both flags default to false.
    if (auto it = ctx.body.find("ProfileConstraints"); it != ctx.body.end() && !it->is_null()) {
        if (!it->is_object()) throw BackendError::InvalidParam("ProfileConstraints", "must be an object");
        withProfile = true;
        showName = RequestFields::Bool(*it, "ShowDisplayName", false);
        showTags = RequestFields::Bool(*it, "ShowTags", false);
    }
    json friends = json::array();
    for (const auto& entry : ctx.server.GetFriends(ctx.playerId)) {
        json line = {{"FriendPlayFabId", entry.friendId}, {"Tags", entry.tags}};
        // Depends only on the friend having a name; ShowDisplayName governs just the copy inside
        // Profile.
        if (entry.displayName) line["TitleDisplayName"] = *entry.displayName;
        if (withProfile) {
            json profile = {{"PlayerId", entry.friendId}};
            if (showName && entry.displayName) profile["DisplayName"] = *entry.displayName;
            if (showTags) profile["Tags"] = json::array();  // the title gives players no tags
            line["Profile"] = profile;
        }
        friends.push_back(line);
    }
    return {{"Friends", friends}};
}

json UpdateUserTitleDisplayName(OperationContext& ctx) {
    auto name = RequestFields::Text(ctx.body, "DisplayName");
    // Checked before SetDisplayName, so a refused name changes nothing. An accepted one is stored
    // and echoed exactly as received, without trimming.
    if (!PlayerText::AcceptableDisplayName(name)) {
        throw BackendError::InvalidParam(
            "DisplayName", "must be 3 to 20 characters on one line, without invisible characters or white space at either end");
    }
    ctx.server.SetDisplayName(ctx.playerId, name);
    return {{"DisplayName", name}};
}

}  // namespace

// The keys are the operation names the table is looked up by; registering a name again replaces
// its earlier entry.
void PlayerOperations::Register(BackendOperationTable& table) {
    auto session = OperationAuth::SessionTicket;
    table["GetFriendsList"] = {session, GetFriendsList};
    table["UpdateUserTitleDisplayName"] = {session, UpdateUserTitleDisplayName};
}

}  // namespace Orvik::Services::Backend
