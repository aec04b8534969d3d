#pragma once
#include <string>

namespace Orvik::MatchMaking {

// A ticket known to the client.
class MatchMakingTicket {
public:
    MatchMakingTicket(std::string queue, std::string id) : queue_(std::move(queue)), id_(std::move(id)) {}

    // The backend ticket id, a GUID in text form.
    const std::string& Id() const { return id_; }
    const std::string& Queue() const { return queue_; }

    // "<queue> TicketId(<id>)"
    std::string ToString() const { return queue_ + " TicketId(" + id_ + ")"; }

    friend bool operator==(const MatchMakingTicket&, const MatchMakingTicket&) = default;

private:
    std::string queue_;
    std::string id_;
};

}  // namespace Orvik::MatchMaking
