/*
 * Answers account requests with JSON: an operation reads its members from the request body, works
 * on the account store and returns the data, and refusals raised here are BackendErrors. The
 * custom id, Android and iOS logins differ only in their Identity record and share Login, which
 * finds or creates the account, records the login and issues a session ticket and an entity token.
 * Link and Unlink act on ctx.playerId, and the two queries fall back to it when the request names
 * no player. Register ties operation names to these functions and to the authentication they need.
 */
#include "services/backend/AccountOperations.h"

#include <nlohmann/json.hpp>

#include "services/backend/BackendError.h"
#include "services/backend/BackendServiceOptions.h"
#include "services/backend/BackendStorage.h"
#include "services/backend/IsoTime.h"
#include "services/backend/RequestFields.h"
#include "services/backend/ServerApi.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

// Bounds the key at login and at linking alike; with differing limits a key could be linked and
// then be refused at login.
constexpr std::size_t kMaxIdLength = 100;
constexpr const char* kEntityType = "title_player_account";

// Request member names of each identity's key.
struct Identity {
    LinkedIdKind kind;
    const char* keyField;
    // Null for an identity without a device; then neither the model nor "OS" is read.
    const char* modelField;
};

constexpr Identity kCustomId{LinkedIdKind::CustomId, "CustomId", nullptr};
constexpr Identity kAndroid{LinkedIdKind::AndroidDeviceId, "AndroidDeviceId", "AndroidDevice"};
// Requests call this key "DeviceId", while AccountInfo answers it as "IosDeviceId".
constexpr Identity kIos{LinkedIdKind::IosDeviceId, "DeviceId", "DeviceModel"};

json EntityKey(const Account& account) { return {{"Id", account.entityId}, {"Type", kEntityType}}; }

// Linked identities are login secrets: only the account's own player sees them.
json AccountInfo(OperationContext& ctx, const Account& account, bool own) {
    json titleInfo = {{"Created", IsoTime::FormatMillis(account.createdAt)}, {"TitlePlayerAccount", EntityKey(account)}};
    // Unset values are left out of the answer rather than sent as null.
    if (account.displayName) titleInfo["DisplayName"] = *account.displayName;
    if (account.lastLoginAt) titleInfo["LastLogin"] = IsoTime::FormatMillis(*account.lastLoginAt);
    json info = {{"PlayFabId", account.playerId}, {"Created", IsoTime::FormatMillis(account.createdAt)}, {"TitleInfo", titleInfo}};
    // For another player's account the linked ids are not even read from storage.
    if (!own) return info;
    for (const auto& [kind, key] : ctx.storage.Accounts().LinkedIds(account.playerId)) {
        switch (kind) {
            case LinkedIdKind::CustomId: info["CustomIdInfo"] = {{"CustomId", key}}; break;
            case LinkedIdKind::AndroidDeviceId: info["AndroidDeviceInfo"] = {{"AndroidDeviceId", key}}; break;
            case LinkedIdKind::IosDeviceId: info["IosDeviceInfo"] = {{"IosDeviceId", key}}; break;
            case LinkedIdKind::Apple: info["AppleAccountInfo"] = {{"AppleSubjectId", key}}; break;
            case LinkedIdKind::Google: info["GoogleInfo"] = {{"GoogleId", key}}; break;
            case LinkedIdKind::Facebook: info["FacebookInfo"] = {{"FacebookId", key}}; break;
        }
    }
    return info;
}

}  // namespace

json AccountOperations::Login(OperationContext& ctx, LinkedIdKind kind, const char* modelField,
                              const std::function<std::string()>& key) {
    const json& body = ctx.body;
    auto titleId = RequestFields::Text(body, "TitleId");
    bool create = RequestFields::Bool(body, "CreateAccount", false);
    auto tags = RequestFields::TextMap(body, "CustomTags", 64, false);
    // RecordLogin stores this object as JSON text with the account, where it replaces the one from
    // the previous login.
    json device = {{"CustomTags", tags}};
    if (modelField) {
        if (auto model = RequestFields::OptionalText(body, modelField)) device[modelField] = *model;
        if (auto os = RequestFields::OptionalText(body, "OS")) device["OS"] = *os;
    }
    bool wantAccountInfo = false;
    if (body.contains("InfoRequestParameters")) {
        const auto& info = body["InfoRequestParameters"];
        if (!info.is_object()) throw BackendError::InvalidParam("InfoRequestParameters", "must be an object");
        wantAccountInfo = RequestFields::Bool(info, "GetUserAccountInfo", false);
    }
    if (titleId != ctx.storage.Title().TitleId()) {
        throw BackendError(BackendErrorCode::InvalidTitleId, "This service does not serve that title", {{"TitleId", {titleId}}});
    }

    // Asked for only after the shared members and the title have passed, so a request refused
    // above never causes the work behind `key`.
    auto linkedKey = key();
    auto& accounts = ctx.storage.Accounts();
    bool created = false;
    auto playerId = accounts.FindPlayerByLinkedId(kind, linkedKey);
    if (!playerId) {
        // CreateAccount defaults to false, so an unknown key is an error unless the request
        // explicitly asks for a new account.
        if (!create) throw BackendError(BackendErrorCode::AccountNotFound, "No account is linked to this id");
        playerId = ctx.server.CreateAccount().playerId;
        // Without force, Link throws rather than take the key from another account.
        accounts.Link(*playerId, kind, linkedKey, false);
        created = true;
    }
    auto previousLogin = accounts.RecordLogin(*playerId, ctx.now, device.dump());
    // Read again after RecordLogin, so AccountInfo's LastLogin is this login while LastLoginTime
    // below carries the previous one. The dereference relies on RecordLogin having thrown if the
    // account did not exist.
    auto account = *accounts.Find(*playerId);

    auto& tokens = ctx.storage.Tokens();
    // Issue adds the lifetime to ctx.now as milliseconds, so both lifetime options must count in
    // milliseconds. The two tokens have separate lifetimes, and the answer gives an expiration for
    // each.
    auto ticket = tokens.Issue(account.playerId, AuthTokenKind::SessionTicket, ctx.now, ctx.options.sessionTicketLifetime.count());
    auto entity = tokens.Issue(account.playerId, AuthTokenKind::EntityToken, ctx.now, ctx.options.entityTokenLifetime.count());

    json data = {
        {"PlayFabId", account.playerId},
        {"NewlyCreated", created},
        {"SessionTicket", ticket.secret},
        {"SessionTicketExpiration", IsoTime::FormatMillis(ticket.expiresAt)},
        {"EntityToken",
         {{"EntityToken", entity.secret}, {"TokenExpiration", IsoTime::FormatMillis(entity.expiresAt)}, {"Entity", EntityKey(account)}}},
        {"SettingsForUser", json::object()},
    };
    // Absent on an account's first login, since Create leaves the login time unset.
    if (previousLogin) data["LastLoginTime"] = IsoTime::FormatMillis(*previousLogin);
    // Own is true because this is the account logging in, so its linked ids are included.
    if (wantAccountInfo) data["InfoResultPayload"] = {{"AccountInfo", AccountInfo(ctx, account, true)}};
    return data;
}

namespace {

// Reads the key ahead of Login's own checks. The lambda captures it by reference, which holds
// because Login calls it before this function returns.
json LoginWith(OperationContext& ctx, const Identity& identity) {
    auto key = RequestFields::Text(ctx.body, identity.keyField, kMaxIdLength);
    return AccountOperations::Login(ctx, identity.kind, identity.modelField, [&key] { return key; });
}

json Link(OperationContext& ctx, const Identity& identity) {
    auto key = RequestFields::Text(ctx.body, identity.keyField, kMaxIdLength);
    // These values are read and dropped, as a link stores no device data.
    if (identity.modelField) {
        RequestFields::OptionalText(ctx.body, identity.modelField);
        RequestFields::OptionalText(ctx.body, "OS");
    }
    bool force = RequestFields::Bool(ctx.body, "ForceLink", false);
    // The link goes to ctx.playerId, not to a player named in the body.
    ctx.storage.Accounts().Link(ctx.playerId, identity.kind, key, force);
    return json::object();
}

// Needs no key from the request, because an account holds at most one key of each kind.
json Unlink(OperationContext& ctx, const Identity& identity) {
    ctx.storage.Accounts().Unlink(ctx.playerId, identity.kind);
    return json::object();
}

json GetAccountInfo(OperationContext& ctx) {
    auto playerId = RequestFields::OptionalText(ctx.body, "PlayFabId");
    auto displayName = RequestFields::OptionalText(ctx.body, "TitleDisplayName", 100);
    // Refused even if both members would name the same player.
    if (playerId && displayName) throw BackendError::InvalidParam("PlayFabId", "and TitleDisplayName exclude each other");
    std::optional<Account> account;
    if (displayName) {
        account = ctx.storage.Accounts().FindByDisplayName(*displayName);
        if (!account) throw BackendError(BackendErrorCode::PlayerNotFound, "No player has that display name");
    } else {
        account = ctx.server.RequirePlayer(playerId.value_or(ctx.playerId));
    }
    // Compares the account found, not the way it was asked for: players who look themselves up by
    // display name still see their own linked ids.
    return {{"AccountInfo", AccountInfo(ctx, *account, account->playerId == ctx.playerId)}};
}

json GetPlayerProfile(OperationContext& ctx) {
    auto playerId = RequestFields::OptionalText(ctx.body, "PlayFabId").value_or(ctx.playerId);
    bool showDisplayName = false;
    if (ctx.body.contains("ProfileConstraints")) {
        const auto& constraints = ctx.body["ProfileConstraints"];
        if (!constraints.is_object()) throw BackendError::InvalidParam("ProfileConstraints", "must be an object");
        showDisplayName = RequestFields::Bool(constraints, "ShowDisplayName", false);
    }
    auto account = ctx.server.RequirePlayer(playerId);
    json profile = {{"PlayerId", account.playerId}};
    // Takes both the constraint and a stored name; a player without a name gets a profile with
    // just the id.
    if (showDisplayName && account.displayName) profile["DisplayName"] = *account.displayName;
    return {{"PlayerProfile", profile}};
}

}  // namespace

// Logins take no authentication, as they are what hands out the session ticket that the other
// operations here require.
void AccountOperations::Register(BackendOperationTable& table) {
    auto none = OperationAuth::None;
    auto session = OperationAuth::SessionTicket;
    table["LoginWithCustomId"] = {none, [](OperationContext& c) { return LoginWith(c, kCustomId); }};
    table["LoginWithAndroidDeviceId"] = {none, [](OperationContext& c) { return LoginWith(c, kAndroid); }};
    table["LoginWithIOSDeviceId"] = {none, [](OperationContext& c) { return LoginWith(c, kIos); }};
    table["LinkCustomId"] = {session, [](OperationContext& c) { return Link(c, kCustomId); }};
    table["LinkAndroidDeviceId"] = {session, [](OperationContext& c) { return Link(c, kAndroid); }};
    table["LinkIOSDeviceId"] = {session, [](OperationContext& c) { return Link(c, kIos); }};
    table["UnlinkCustomId"] = {session, [](OperationContext& c) { return Unlink(c, kCustomId); }};
    table["UnlinkAndroidDeviceId"] = {session, [](OperationContext& c) { return Unlink(c, kAndroid); }};
    table["UnlinkIOSDeviceId"] = {session, [](OperationContext& c) { return Unlink(c, kIos); }};
    table["GetAccountInfo"] = {session, GetAccountInfo};
    table["GetPlayerProfile"] = {session, GetPlayerProfile};
}

}  // namespace Orvik::Services::Backend
