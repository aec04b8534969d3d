#pragma once
#include <string>

#include "platform/backend/AuthenticationContext.h"
#include "src/data/JsonFwd.h"

namespace Orvik {

// The type strings of the team protocol; each value is the constant's name.
struct TeamMessageType {
    static constexpr const char* NotifyReadyMatchMaking = "NotifyReadyMatchMaking";
    static constexpr const char* MemberChanged = "MemberChanged";
    static constexpr const char* StartMatchMaking = "StartMatchMaking";
    static constexpr const char* NotifyMatchMakingQueue = "NotifyMatchMakingQueue";
    static constexpr const char* Ping = "Ping";
    static constexpr const char* Pong = "Pong";
};

// One payload of the team protocol. Strings that are empty are the unset ones: they go out as null.
class ITeamMessageData {
public:
    virtual ~ITeamMessageData() = default;
    virtual std::string MessageType() const = 0;
};

class TeamMessageNotifyReadyMatchMaking : public ITeamMessageData {
public:
    std::string MessageType() const override { return TeamMessageType::NotifyReadyMatchMaking; }
    std::string PlayerId;
    bool Ready = false;
};

// Only a signal to re-read the members; PlayerId is left unset by senders.
class TeamMessageMemberChanged : public ITeamMessageData {
public:
    std::string MessageType() const override { return TeamMessageType::MemberChanged; }
    std::string PlayerId;
};

class TeamMessageStartMatchMaking : public ITeamMessageData {
public:
    std::string MessageType() const override { return TeamMessageType::StartMatchMaking; }
    Platform::Backend::EntityKey Leader;
    std::string TicketId;
    std::string Queue;
};

class TeamMessageNotifyMatchMakingQueue : public ITeamMessageData {
public:
    std::string MessageType() const override { return TeamMessageType::NotifyMatchMakingQueue; }
    std::string QueueName;
};

class TeamMessagePing : public ITeamMessageData {
public:
    std::string MessageType() const override { return TeamMessageType::Ping; }
};

class TeamMessagePong : public ITeamMessageData {
public:
    std::string MessageType() const override { return TeamMessageType::Pong; }
    Platform::Backend::EntityKey Entity;
};

// Written with "MessageType" first and the fields in their order, which peers may rely on.
void ReadJson(const Json::Reader& in, TeamMessageNotifyReadyMatchMaking& value);
std::string ToJsonText(const TeamMessageNotifyReadyMatchMaking& value);
void ReadJson(const Json::Reader& in, TeamMessageMemberChanged& value);
std::string ToJsonText(const TeamMessageMemberChanged& value);
void ReadJson(const Json::Reader& in, TeamMessageStartMatchMaking& value);
std::string ToJsonText(const TeamMessageStartMatchMaking& value);
void ReadJson(const Json::Reader& in, TeamMessageNotifyMatchMakingQueue& value);
std::string ToJsonText(const TeamMessageNotifyMatchMakingQueue& value);
void ReadJson(const Json::Reader& in, TeamMessagePing& value);
std::string ToJsonText(const TeamMessagePing& value);
void ReadJson(const Json::Reader& in, TeamMessagePong& value);
std::string ToJsonText(const TeamMessagePong& value);

}  // namespace Orvik
