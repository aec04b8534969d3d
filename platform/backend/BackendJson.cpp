/*
 * Turns the service's JSON answers into the result structs of the client calls. Each from_json
 * overload is the entry for one type, which nlohmann::json finds through that type; it hands
 * nested parts to the Read functions, and these use the small readers for texts, integers, dates
 * and lists. A member of the wrong kind goes to Wrong, and the lines after it rely on Wrong not
 * returning. Nothing here catches, so one bad member ends the read of the whole answer, with the
 * target perhaps partly filled.
 */
#include <nlohmann/json.hpp>

#include "platform/backend/BackendJson.h"
#include "platform/backend/JsonFields.h"
#include "platform/core/JsonText.h"

#include <cctype>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Platform::Backend {
namespace {

using nlohmann::json;

using JsonFields::Member;
using JsonFields::Required;
using JsonFields::Text;
using JsonFields::TextOf;
using JsonFields::Wrong;

// Absent gives an empty text, so the caller cannot tell a missing member from an empty one.
std::string OptionalText(const json& j, const char* name) {
    const json* member = Member(j, name);
    return member ? TextOf(*member, name) : std::string();
}

// nlohmann keeps signed and unsigned integers apart, and each is compared in its own 64-bit type
// before the narrowing cast. For std::uint32_t, 4294967295 passes, while 4294967296 and -1 are
// refused rather than wrapped. A number written as 1.0 is a float to the library and is refused
// too.
template <class Int>
Int IntegerOf(const json& value, const char* name) {
    if (!value.is_number_integer()) Wrong(name, "an integer");
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) Wrong(name, "in range");
        return static_cast<Int>(n);
    }
    auto n = value.get<std::int64_t>();
    // The n > 0 test keeps negative numbers out of the unsigned comparison, where -1 would become
    // 18446744073709551615 and be refused even for an Int that can hold it.
    if (n < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
        (n > 0 && static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))) {
        Wrong(name, "in range");
    }
    return static_cast<Int>(n);
}

template <class Int>
std::optional<Int> OptionalInteger(const json& j, const char* name) {
    const json* member = Member(j, name);
    if (!member) return std::nullopt;
    return IntegerOf<Int>(*member, name);
}

// Absent means false, but a present member must be a real boolean: 1 or the text "true" is
// refused.
bool OptionalBool(const json& j, const char* name) {
    const json* member = Member(j, name);
    if (!member) return false;
    if (!member->is_boolean()) Wrong(name, "true or false");
    return member->get<bool>();
}

// Only an absent member gives nullopt. A date that is there but malformed is an error, so it
// cannot pass for a missing one.
std::optional<DateTime> OptionalDate(const json& j, const char* name) {
    const json* member = Member(j, name);
    if (!member) return std::nullopt;
    auto parsed = ParseIsoDateTime(TextOf(*member, name));
    if (!parsed) Wrong(name, "an ISO 8601 date-time");
    return parsed;
}

std::vector<std::string> TextList(const json& value, const char* name) {
    if (!value.is_array()) Wrong(name, "an array of texts");
    std::vector<std::string> list;
    for (const auto& entry : value) list.push_back(TextOf(entry, name));
    return list;
}

std::optional<std::vector<std::string>> OptionalTextList(const json& j, const char* name) {
    const json* member = Member(j, name);
    if (!member) return std::nullopt;
    return TextList(*member, name);
}

std::map<std::string, std::string> TextMapOf(const json& value, const char* name) {
    if (!value.is_object()) Wrong(name, "an object of texts");
    std::map<std::string, std::string> map;
    for (const auto& [key, entry] : value.items()) map[key] = TextOf(entry, name);
    return map;
}

// Amounts are unsigned 32-bit, so a negative price refuses the answer. An empty object gives an
// empty map, which differs from the nullopt of an absent member.
std::optional<CurrencyAmounts> OptionalAmounts(const json& j, const char* name) {
    const json* member = Member(j, name);
    if (!member) return std::nullopt;
    if (!member->is_object()) Wrong(name, "an object of amounts");
    CurrencyAmounts amounts;
    for (const auto& [code, amount] : member->items()) amounts[code] = IntegerOf<std::uint32_t>(amount, name);
    return amounts;
}

// JSON values that cross the SDK as text: a text member stays as it is, anything else is written out.
std::optional<std::string> OptionalJsonText(const json& j, const char* name) {
    const json* member = Member(j, name);
    if (!member) return std::nullopt;
    // Returned without quotes, so the text 5 and the number 5 both come out as 5. Use
    // OptionalJsonValue where the result must parse as JSON again.
    if (member->is_string()) return member->get<std::string>();
    // The replace handler swaps invalid UTF-8 for U+FFFD; the library's default handler would
    // throw here.
    return member->dump(-1, ' ', false, json::error_handler_t::replace);
}

// Unlike OptionalJsonText this keeps the quotes of a text, so the result is itself JSON: the text
// hi becomes "hi", quotes included.
std::optional<std::string> OptionalJsonValue(const json& j, const char* name) {
    const json* member = Member(j, name);
    if (!member) return std::nullopt;
    return member->dump(-1, ' ', false, json::error_handler_t::replace);
}

EntityKey ReadEntityKey(const json& j) { return {Text(j, "Id"), Text(j, "Type")}; }

template <class T, class Read>
std::optional<T> OptionalRecord(const json& j, const char* name, Read read) {
    const json* member = Member(j, name);
    if (!member) return std::nullopt;
    return read(*member);
}

UserAccountInfo ReadAccountInfo(const json& j) {
    UserAccountInfo info;
    info.PlayFabId = Text(j, "PlayFabId");
    info.Created = OptionalDate(j, "Created");
    info.TitleInfo = OptionalRecord<UserTitleInfo>(j, "TitleInfo", [](const json& t) {
        // The values fill the struct by position. Created and LastLogin have the same type, so
        // swapping them, or reordering the struct's fields, would still compile and mix the two
        // up.
        return UserTitleInfo{OptionalText(t, "DisplayName"), OptionalDate(t, "Created"), OptionalDate(t, "LastLogin"),
                             OptionalRecord<EntityKey>(t, "TitlePlayerAccount", ReadEntityKey)};
    });
    info.CustomIdInfo = OptionalRecord<UserCustomIdInfo>(
        j, "CustomIdInfo", [](const json& c) { return UserCustomIdInfo{OptionalText(c, "CustomId")}; });
    info.AndroidDeviceInfo = OptionalRecord<UserAndroidDeviceInfo>(
        j, "AndroidDeviceInfo", [](const json& c) { return UserAndroidDeviceInfo{OptionalText(c, "AndroidDeviceId")}; });
    info.IosDeviceInfo = OptionalRecord<UserIosDeviceInfo>(
        j, "IosDeviceInfo", [](const json& c) { return UserIosDeviceInfo{OptionalText(c, "IosDeviceId")}; });
    info.AppleAccountInfo = OptionalRecord<UserAppleIdInfo>(
        j, "AppleAccountInfo", [](const json& c) { return UserAppleIdInfo{OptionalText(c, "AppleSubjectId")}; });
    info.GoogleInfo = OptionalRecord<UserGoogleInfo>(
        j, "GoogleInfo", [](const json& c) { return UserGoogleInfo{OptionalText(c, "GoogleId")}; });
    info.FacebookInfo = OptionalRecord<UserFacebookInfo>(
        j, "FacebookInfo", [](const json& c) { return UserFacebookInfo{OptionalText(c, "FacebookId")}; });
    return info;
}

// An unknown name gives nullopt instead of an error, so a permission this code does not know
// leaves the player's data readable. A missing permission arrives as an empty text and ends the
// same way.
std::optional<UserDataPermission> PermissionOf(const std::string& name) {
    if (name == "Private") return UserDataPermission::Private;
    if (name == "Public") return UserDataPermission::Public;
    return std::nullopt;
}

CatalogItem ReadCatalogItem(const json& j) {
    CatalogItem item;
    item.ItemId = Text(j, "ItemId");
    item.ItemClass = Text(j, "ItemClass");
    item.CatalogVersion = Text(j, "CatalogVersion");
    item.DisplayName = OptionalText(j, "DisplayName");
    item.Description = OptionalText(j, "Description");
    item.VirtualCurrencyPrices = OptionalAmounts(j, "VirtualCurrencyPrices").value_or(CurrencyAmounts{});
    item.CustomData = OptionalJsonText(j, "CustomData");
    item.Consumable = OptionalRecord<CatalogItemConsumableInfo>(j, "Consumable", [](const json& c) {
        return CatalogItemConsumableInfo{OptionalInteger<std::uint32_t>(c, "UsageCount")};
    });
    item.Bundle = OptionalRecord<CatalogItemBundleInfo>(j, "Bundle", [](const json& b) {
        return CatalogItemBundleInfo{OptionalTextList(b, "BundledItems"), OptionalTextList(b, "BundledResultTables"),
                                     OptionalAmounts(b, "BundledVirtualCurrencies")};
    });
    item.Container = OptionalRecord<CatalogItemContainerInfo>(j, "Container", [](const json& c) {
        return CatalogItemContainerInfo{OptionalTextList(c, "ItemContents"), OptionalText(c, "KeyItemId"),
                                        OptionalTextList(c, "ResultTableContents"),
                                        OptionalAmounts(c, "VirtualCurrencyContents")};
    });
    return item;
}

ItemInstance ReadItemInstance(const json& j) {
    ItemInstance item;
    item.ItemId = Text(j, "ItemId");
    item.ItemInstanceId = Text(j, "ItemInstanceId");
    item.ItemClass = OptionalText(j, "ItemClass");
    item.CatalogVersion = OptionalText(j, "CatalogVersion");
    item.DisplayName = OptionalText(j, "DisplayName");
    item.PurchaseDate = OptionalDate(j, "PurchaseDate");
    item.Expiration = OptionalDate(j, "Expiration");
    item.RemainingUses = OptionalInteger<std::int32_t>(j, "RemainingUses");
    if (const json* custom = Member(j, "CustomData")) item.CustomData = TextMapOf(*custom, "CustomData");
    return item;
}

std::optional<FunctionExecutionError> ReadExecutionError(const json& j) {
    return OptionalRecord<FunctionExecutionError>(j, "Error", [](const json& e) {
        return FunctionExecutionError{OptionalText(e, "Error"), OptionalText(e, "Message"), OptionalText(e, "StackTrace")};
    });
}

// A missing list counts as empty. Entries keep the order of the answer, and none is skipped: an
// entry that read refuses ends the whole list.
template <class T, class Read>
std::vector<T> ListOf(const json& j, const char* name, Read read) {
    std::vector<T> list;
    const json* member = Member(j, name);
    if (!member) return list;
    if (!member->is_array()) Wrong(name, "an array");
    for (const auto& entry : *member) list.push_back(read(entry));
    return list;
}

EntityWithLineage ReadEntityWithLineage(const json& j) {
    EntityWithLineage entity;
    entity.Key = ReadEntityKey(Required(j, "Key"));
    if (const json* lineage = Member(j, "Lineage")) {
        if (!lineage->is_object()) Wrong("Lineage", "an object of entity keys");
        for (const auto& [kind, key] : lineage->items()) entity.Lineage[kind] = ReadEntityKey(key);
    }
    return entity;
}

GroupApplication ReadGroupApplication(const json& j) {
    return {ReadEntityWithLineage(Required(j, "Entity")), OptionalDate(j, "Expires"), ReadEntityKey(Required(j, "Group"))};
}

GroupInvitation ReadGroupInvitation(const json& j) {
    // InvitedByEntity and InvitedEntity are read into the same type by position, so a swap would
    // compile and reverse who invited whom.
    return {OptionalDate(j, "Expires"), ReadEntityKey(Required(j, "Group")),
            ReadEntityWithLineage(Required(j, "InvitedByEntity")), ReadEntityWithLineage(Required(j, "InvitedEntity")),
            OptionalText(j, "RoleId")};
}

PlayerProfileModel ReadPlayerProfile(const json& j) {
    return {Text(j, "PlayerId"), OptionalText(j, "DisplayName"), OptionalTextList(j, "Tags").value_or(std::vector<std::string>{})};
}

// Gives -1 as soon as one character is not a digit, which no run of digits can produce. There is
// no bounds check: at + count must lie within text, which the length test in ParseIsoDateTime
// ensures for its calls.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        // The cast matters because isdigit is undefined for negative values, which a plain char
        // can hold for bytes above 127.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

JsonTextProblem ParseJsonText(std::string_view text, json& out) {
    switch (Platform::Core::JsonText::Parse(text, kMaxJsonDepth, out)) {
        case Platform::Core::JsonText::Problem::TooDeep: return JsonTextProblem::TooDeep;
        case Platform::Core::JsonText::Problem::Malformed: return JsonTextProblem::Malformed;
        case Platform::Core::JsonText::Problem::None: break;
    }
    return JsonTextProblem::None;
}

// Walks a value that is already built with a list of pending nodes instead of recursion, so deep
// nesting does not use up the call stack. A scalar has depth 0, [] has 1 and [[1]] has 2: with
// maxDepth 1 the outer array passes, its child is popped at depth 2 and the result is false.
bool JsonDepthWithin(const json& value, int maxDepth) {
    std::vector<std::pair<const json*, int>> pending{{&value, value.is_structured() ? 1 : 0}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > maxDepth) return false;
        if (!node->is_structured()) continue;
        for (const auto& child : *node) {
            if (child.is_structured()) pending.emplace_back(&child, depth + 1);
        }
    }
    return true;
}

// The length test comes first because the fixed positions after it are read unchecked. 20 is the
// shortest form, 19 characters up to the seconds plus the Z. An offset such as +01:00 in place of
// the Z is refused.
std::optional<DateTime> ParseIsoDateTime(std::string_view text) {
    // 2026-01-01T00:00:00[.fff]Z
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text.back() != 'Z') {
        return std::nullopt;
    }
    // A part with a non-digit becomes -1 and fails the range test below. That test leaves the
    // upper bounds of month and day to date.ok(), and it refuses a leap second written as :60.
    int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    // Outside these years the nanosecond count of a time point overflows.
    if (year < 1678 || year > 2261 || month < 0 || day < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        return std::nullopt;
    }
    int millis = 0;
    // Everything between the seconds and the Z: 2026-01-01T00:00:00.5Z has 22 characters, which
    // leaves ".5". The size counts the dot, so the limits below allow one to nine digits.
    std::string_view fraction = text.substr(19, text.size() - 20);
    if (!fraction.empty()) {
        if (fraction[0] != '.' || fraction.size() < 2 || fraction.size() > 10) return std::nullopt;
        for (std::size_t i = 1; i < fraction.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(fraction[i]))) return std::nullopt;
            // Digits past the third are checked but dropped, not rounded: .1239 gives 123.
            if (i <= 3) millis = millis * 10 + (fraction[i] - '0');
        }
        // Pads short fractions to thousandths: .5 has size 2, so the loop runs twice and 5 becomes
        // 500; .25 runs once and gives 250.
        for (std::size_t i = fraction.size(); i <= 3; ++i) millis *= 10;
    }
    std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                     std::chrono::day(static_cast<unsigned>(day))};
    // Catches month 0 or 13 and days such as 30 February. It has to come before sys_days, which
    // reports no error for an invalid date.
    if (!date.ok()) return std::nullopt;
    auto time = std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
                std::chrono::seconds(second) + std::chrono::milliseconds(millis);
    return std::chrono::time_point_cast<DateTime::duration>(time);
}

void from_json(const json& j, LoginResult& value) {
    value.PlayFabId = Text(j, "PlayFabId");
    value.NewlyCreated = OptionalBool(j, "NewlyCreated");
    value.SessionTicket = Text(j, "SessionTicket");
    value.SessionTicketExpiration = OptionalDate(j, "SessionTicketExpiration");
    const json& token = Required(j, "EntityToken");
    value.EntityToken.EntityToken = Text(token, "EntityToken");
    value.EntityToken.TokenExpiration = OptionalDate(token, "TokenExpiration");
    value.EntityToken.Entity = ReadEntityKey(Required(token, "Entity"));
    value.LastLoginTime = OptionalDate(j, "LastLoginTime");
    // An absent member becomes an empty object, so the field holds JSON text either way.
    value.SettingsForUser = OptionalJsonValue(j, "SettingsForUser").value_or("{}");
    value.InfoResultPayload = OptionalRecord<GetPlayerCombinedInfoResultPayload>(j, "InfoResultPayload", [](const json& p) {
        return GetPlayerCombinedInfoResultPayload{OptionalRecord<UserAccountInfo>(p, "AccountInfo", ReadAccountInfo)};
    });
    // Built last because it copies fields read above; moved higher, it would pick up empty or old
    // values. The order is by position, with the entity key between the session ticket and the
    // entity token.
    value.AuthenticationContext = {value.PlayFabId, value.SessionTicket, value.EntityToken.Entity,
                                   value.EntityToken.EntityToken};
}

void from_json(const json& j, GetAccountInfoResult& value) { value.AccountInfo = ReadAccountInfo(Required(j, "AccountInfo")); }

void from_json(const json& j, GetPlayerProfileResult& value) {
    value.PlayerProfile = ReadPlayerProfile(Required(j, "PlayerProfile"));
}

void from_json(const json& j, GetTitleDataResult& value) {
    const json* data = Member(j, "Data");
    value.Data = data ? TextMapOf(*data, "Data") : std::map<std::string, std::string>{};
}

void from_json(const json& j, GetUserDataResult& value) {
    // Clearing comes before the early return, so an answer without Data leaves an empty map and
    // not the records of an earlier read.
    value.Data.clear();
    const json* data = Member(j, "Data");
    if (!data) return;
    if (!data->is_object()) Wrong("Data", "an object of records");
    for (const auto& [key, record] : data->items()) {
        value.Data[key] = UserDataRecord{OptionalText(record, "Value"), OptionalDate(record, "LastUpdated"),
                                         PermissionOf(OptionalText(record, "Permission"))};
    }
}

void from_json(const json& j, GetPlayerStatisticsResult& value) {
    value.Statistics.clear();
    const json* list = Member(j, "Statistics");
    if (!list) return;
    if (!list->is_array()) Wrong("Statistics", "an array");
    for (const auto& entry : *list) {
        // Value is demanded, so a missing score cannot pass for 0, while a missing Version does
        // count as 0.
        value.Statistics.push_back({Text(entry, "StatisticName"), IntegerOf<std::int32_t>(Required(entry, "Value"), "Value"),
                                    OptionalInteger<std::uint32_t>(entry, "Version").value_or(0)});
    }
}

void from_json(const json& j, GetCatalogItemsResult& value) {
    value.Catalog.clear();
    const json* list = Member(j, "Catalog");
    if (!list) return;
    if (!list->is_array()) Wrong("Catalog", "an array");
    for (const auto& entry : *list) value.Catalog.push_back(ReadCatalogItem(entry));
}

void from_json(const json& j, GetStoreItemsResult& value) {
    value.CatalogVersion = OptionalText(j, "CatalogVersion");
    value.StoreId = OptionalText(j, "StoreId");
    value.Store.clear();
    if (const json* list = Member(j, "Store")) {
        if (!list->is_array()) Wrong("Store", "an array");
        for (const auto& entry : *list) {
            value.Store.push_back({Text(entry, "ItemId"),
                                   OptionalAmounts(entry, "VirtualCurrencyPrices").value_or(CurrencyAmounts{}),
                                   OptionalJsonText(entry, "CustomData")});
        }
    }
    value.MarketingData = OptionalRecord<StoreMarketingModel>(j, "MarketingData", [](const json& m) {
        return StoreMarketingModel{OptionalText(m, "DisplayName"), OptionalText(m, "Description")};
    });
}

void from_json(const json& j, GetUserInventoryResult& value) {
    value.Inventory.clear();
    value.VirtualCurrency.clear();
    if (const json* list = Member(j, "Inventory")) {
        if (!list->is_array()) Wrong("Inventory", "an array");
        for (const auto& entry : *list) value.Inventory.push_back(ReadItemInstance(entry));
    }
    if (const json* balances = Member(j, "VirtualCurrency")) {
        if (!balances->is_object()) Wrong("VirtualCurrency", "an object of balances");
        for (const auto& [code, balance] : balances->items()) {
            // Balances are signed, so a negative one is accepted, unlike the unsigned prices of
            // OptionalAmounts.
            value.VirtualCurrency[code] = IntegerOf<std::int32_t>(balance, "VirtualCurrency");
        }
    }
}

void from_json(const json& j, ExecuteFunctionResult& value) {
    value.FunctionName = OptionalText(j, "FunctionName");
    // Kept as JSON, so a function that returns a text gives it with its quotes, ready for a JSON
    // parser.
    value.FunctionResult = OptionalJsonValue(j, "FunctionResult");
    value.Error = ReadExecutionError(j);
    value.ExecutionTimeMilliseconds = OptionalInteger<std::int64_t>(j, "ExecutionTimeMilliseconds").value_or(0);
}

void from_json(const json& j, ExecuteCloudScriptResult& value) {
    value.FunctionName = OptionalText(j, "FunctionName");
    value.FunctionResult = OptionalJsonValue(j, "FunctionResult");
    value.Error = ReadExecutionError(j);
}

void from_json(const json& j, EmptyResponse&) {
    // The members are ignored, but an array or a text in place of the object is still refused.
    if (!j.is_object()) Wrong("Data", "an object");
}

void from_json(const json& j, GetTimeResult& value) {
    // The order matters: operator[] on a const json needs the key to exist, so contains is asked
    // first. A missing member, one that is no text and a malformed date all end as nullopt and
    // share one error.
    auto time = j.is_object() && j.contains("Time") && j["Time"].is_string()
                    ? ParseIsoDateTime(j["Time"].get<std::string>())
                    : std::nullopt;
    if (!time) Wrong("Time", "an ISO 8601 date and time");
    value.Time = *time;
}

void from_json(const json& j, GetFriendsListResult& value) {
    value.Friends = ListOf<FriendInfo>(j, "Friends", [](const json& f) {
        return FriendInfo{Text(f, "FriendPlayFabId"), OptionalText(f, "TitleDisplayName"),
                          OptionalTextList(f, "Tags").value_or(std::vector<std::string>{}),
                          OptionalRecord<PlayerProfileModel>(f, "Profile", ReadPlayerProfile)};
    });
}

void from_json(const json& j, UpdateUserTitleDisplayNameResult& value) { value.DisplayName = OptionalText(j, "DisplayName"); }

void from_json(const json& j, ListMembershipResponse& value) {
    // The inner ListOf runs once per group, and a group without Roles gets an empty list. Roles
    // are objects here, while GetGroupResponse reads them as a map of texts.
    value.Groups = ListOf<GroupWithRoles>(j, "Groups", [](const json& g) {
        return GroupWithRoles{ReadEntityKey(Required(g, "Group")), OptionalText(g, "GroupName"),
                              OptionalInteger<std::int32_t>(g, "ProfileVersion").value_or(0),
                              ListOf<GroupRole>(g, "Roles", [](const json& r) {
                                  return GroupRole{Text(r, "RoleId"), OptionalText(r, "RoleName")};
                              })};
    });
}

void from_json(const json& j, GetGroupResponse& value) {
    value.AdminRoleId = OptionalText(j, "AdminRoleId");
    value.Created = OptionalDate(j, "Created");
    value.Group = ReadEntityKey(Required(j, "Group"));
    value.GroupName = OptionalText(j, "GroupName");
    value.MemberRoleId = OptionalText(j, "MemberRoleId");
    value.ProfileVersion = OptionalInteger<std::int32_t>(j, "ProfileVersion").value_or(0);
    const json* roles = Member(j, "Roles");
    value.Roles = roles ? TextMapOf(*roles, "Roles") : std::map<std::string, std::string>{};
}

// No member is demanded: an empty object reads as empty texts and ProfileVersion 0, so 0 can also
// mean that no version was sent.
void from_json(const json& j, UpdateGroupResponse& value) {
    value.OperationReason = OptionalText(j, "OperationReason");
    value.ProfileVersion = OptionalInteger<std::int32_t>(j, "ProfileVersion").value_or(0);
    value.SetResult = OptionalText(j, "SetResult");
}

void from_json(const json& j, CreateGroupRoleResponse& value) {
    value.ProfileVersion = OptionalInteger<std::int32_t>(j, "ProfileVersion").value_or(0);
    value.RoleId = OptionalText(j, "RoleId");
    value.RoleName = OptionalText(j, "RoleName");
}

// Reads the same three members as ReadGroupApplication into a type of its own, so a change to one
// has to be repeated in the other.
void from_json(const json& j, ApplyToGroupResponse& value) {
    value = {ReadEntityWithLineage(Required(j, "Entity")), OptionalDate(j, "Expires"), ReadEntityKey(Required(j, "Group"))};
}

void from_json(const json& j, ListGroupApplicationsResponse& value) {
    value.Applications = ListOf<GroupApplication>(j, "Applications", ReadGroupApplication);
}

// Shares its readers with the separate application and invitation lists, so an entry reads alike
// from either answer. Either list may be missing.
void from_json(const json& j, ListMembershipOpportunitiesResponse& value) {
    value.Applications = ListOf<GroupApplication>(j, "Applications", ReadGroupApplication);
    value.Invitations = ListOf<GroupInvitation>(j, "Invitations", ReadGroupInvitation);
}

void from_json(const json& j, ListGroupInvitationsResponse& value) {
    value.Invitations = ListOf<GroupInvitation>(j, "Invitations", ReadGroupInvitation);
}

void from_json(const json& j, GroupInvitation& value) { value = ReadGroupInvitation(j); }

void from_json(const json& j, ListGroupMembersResponse& value) {
    // Members names two levels: the outer list has one entry per role, and each entry holds its
    // own Members list of entities. A role without that list is kept with no members.
    value.Members = ListOf<EntityMemberRole>(j, "Members", [](const json& r) {
        return EntityMemberRole{ListOf<EntityWithLineage>(r, "Members", ReadEntityWithLineage), Text(r, "RoleId"),
                                OptionalText(r, "RoleName")};
    });
}

// The inverse of ReadEntityKey. nlohmann turns a braced list into an object only if each element
// is a pair that starts with a text; otherwise it would build an array.
json EntityKeyJson(const EntityKey& key) { return {{"Id", key.Id}, {"Type", key.Type}}; }

}  // namespace Platform::Backend
