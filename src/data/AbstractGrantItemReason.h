#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "src/data/Enum.h"
#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

enum class GrantItemReasonType : std::int32_t { General = 0, LoginPack = 1 };

constexpr auto EnumEntries(GrantItemReasonType) {
    using enum GrantItemReasonType;
    return std::to_array<EnumEntry<GrantItemReasonType>>({{General, "General"}, {LoginPack, "LoginPack"}});
}

// Why a present-box item was given: the JSON text in its custom-data entry "Reason".
struct AbstractGrantItemReason {
    GrantItemReasonType ReasonType = GrantItemReasonType::General;

    AbstractGrantItemReason() = default;
    AbstractGrantItemReason(const AbstractGrantItemReason&) = default;
    AbstractGrantItemReason& operator=(const AbstractGrantItemReason&) = default;
    virtual ~AbstractGrantItemReason() = default;

protected:
    explicit AbstractGrantItemReason(GrantItemReasonType type) : ReasonType(type) {}
};

// Shown as the item's title: the entry for the current locale code.
struct GrantItemGeneralReason : AbstractGrantItemReason {
    std::map<std::string, std::string> ReasonLocalizedString;  // locale code to text

    GrantItemGeneralReason() : AbstractGrantItemReason(GrantItemReasonType::General) {}
};

struct GrantItemLoginPackReason : AbstractGrantItemReason {
    std::string LoginPackId;  // the login pack's catalog item id
    std::int32_t Day = 0;     // the login-pack day that granted the item

    GrantItemLoginPackReason() : AbstractGrantItemReason(GrantItemReasonType::LoginPack) {}
};

void ReadJson(const Json::Reader& in, AbstractGrantItemReason& value);
void WriteJson(const Json::Writer& out, const AbstractGrantItemReason& value);
void ReadJson(const Json::Reader& in, GrantItemGeneralReason& value);
void WriteJson(const Json::Writer& out, const GrantItemGeneralReason& value);
void ReadJson(const Json::Reader& in, GrantItemLoginPackReason& value);
void WriteJson(const Json::Writer& out, const GrantItemLoginPackReason& value);

}  // namespace Orvik::SharedModels
