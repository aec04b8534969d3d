/*
 * Runs one player's search for a match as coroutines over the service calls in api_. A start or a
 * join first cancels the tickets the player still has in the queue, then obtains a ticket and
 * hands a fresh session to a detached polling coroutine, which decides how the run ends from
 * there. Polling feeds each status record into the session; a match leads to one more read before
 * onMatched_ fires, other endings go to onCancelled_. The coroutines share isRunning_,
 * currentTicket_ and cancellationTokenSource_, through which a cancel signals the poller and waits
 * for it.
 */
#include "src/matchmaking/MatchMaker.h"

#include <cctype>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "src/matchmaking/MatchMakingRequest.h"

namespace Orvik::MatchMaking {
namespace {

using Platform::Async::Task;

constexpr double kFirstPollSeconds = 3.0;
constexpr double kPollIntervalSeconds = 6.0;
constexpr double kCancelCheckSeconds = 1.0;

// The ticket id as 32 lower-case hex digits; an id that is not a GUID is written as it is, so that a
// log line never stops a run.
std::string TicketIdDigits(const std::string& id) {
    // Brackets add two characters to the 36 of the hyphenated form.
    // {01234567-89AB-CDEF-0123-456789ABCDEF} loses its braces here, then its four hyphens, and
    // ends as 0123456789abcdef0123456789abcdef.
    std::string text = id;
    if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, 36);
    }
    std::string digits;
    if (text.size() == 36) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
            // Rejects a missing hyphen at the four positions as well as a stray one elsewhere, and
            // answers the untouched id, brackets included.
            if (hyphen != (text[i] == '-')) return id;
            if (!hyphen) digits += text[i];
        }
    } else if (text.size() == 32) {
        digits = text;
    } else {
        return id;
    }
    for (char& c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return id;
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return digits;
}

// RRGGBB from the first three characters of the player id, each code doubled and cut to 8 bits.
std::string ColourOf(const std::string& backendId) {
    char colour[7] = {};
    unsigned parts[3] = {};
    for (std::size_t i = 0; i < 3 && i < backendId.size(); ++i) {
        // An id starting with A1f gives 65, 49 and 102, doubled to 130, 98 and 204, hence 8262CC.
        // Characters missing from a short id stay 00. The mask keeps each part at two digits, so
        // the text fits the buffer.
        parts[i] = (static_cast<unsigned char>(backendId[i]) * 2u) & 0xFFu;
    }
    std::snprintf(colour, sizeof colour, "%02X%02X%02X", parts[0], parts[1], parts[2]);
    return colour;
}

std::string PlayerLines(const MatchMakingSession& session) {
    std::string names;
    std::string lines;
    for (const auto& player : session.Players()) {
        if (!names.empty()) names += " / ";
        names += player->Name.value_or("");
        if (!lines.empty()) lines += "\n";
        lines += player->Name.value_or("") + "(" + player->BackendId() + ") Entity:" + player->EntityKey().Id + " " +
                 player->EntityKey().Type;
    }
    return names + "\n" + lines;
}

std::string MessageOf(const std::exception_ptr& failure) { return Platform::Core::Debug::MessageOf(failure); }

}  // namespace

// playerSession_ is declared before api_ and so is initialised first; api_ must be built from the
// member because the parameter is already moved from. A null session makes the MatchMakingAPI
// constructor throw.
MatchMaker::MatchMaker(std::shared_ptr<const Authentication::BackendSession> playerSession)
    : playerSession_(std::move(playerSession)), api_(playerSession_) {}

MatchMaker::~MatchMaker() = default;

Task<std::vector<std::string>> MatchMaker::GetMatchmakingTicket(const Orvik::MatchMakingQueue& queue) {
    return api_.ListMatchmakingTicketsForPlayer(queue);
}

// Cancels one ticket after the other. The first failing request throws out of here and, as the
// callers await this before they set isRunning_, ends a start or join without an onCancelled_
// event.
Task<> MatchMaker::RemoveExistingTickets(const Orvik::MatchMakingQueue& queue) {
    auto listing = GetMatchmakingTicket(queue);
    auto ticketIds = co_await listing;
    for (const auto& ticketId : ticketIds) {
        Platform::Core::Debug::Log("Remove existing ticket: " + ticketId);
        auto cancel = api_.CancelTicket(queue.QueueName(), ticketId);
        co_await cancel;
    }
}

Task<std::optional<MatchMakingTicket>> MatchMaker::StartMatchMaking(std::shared_ptr<const Orvik::MatchMakingQueue> queue,
                                                                    bool isKiller,
                                                                    std::optional<SharedModels::PlayerRank> rank) {
    return StartMatchMaking(std::move(queue), isKiller, std::move(rank), {});
}

Task<std::optional<MatchMakingTicket>> MatchMaker::StartMatchMaking(std::shared_ptr<const Orvik::MatchMakingQueue> queue,
                                                                    bool isKiller,
                                                                    std::optional<SharedModels::PlayerRank> rank,
                                                                    std::vector<Platform::Backend::EntityKey> members) {
    if (isRunning_) co_return currentTicket_;
    if (!queue) throw std::invalid_argument("Matchmaking needs a queue");
    // Keeps the object alive across the awaits below. Without an owning shared_ptr,
    // shared_from_this throws std::bad_weak_ptr.
    auto self = shared_from_this();

    auto removal = RemoveExistingTickets(*queue);
    co_await removal;

    isRunning_ = true;
    // An empty ticket marks the creation phase: a cancel arriving now has no ticket to send and
    // can only signal the token source.
    currentTicket_.reset();
    auto session = std::make_shared<MatchMakingSession>(playerSession_, queue, isKiller);
    auto source = std::make_shared<Platform::Async::CancellationTokenSource>();
    cancellationTokenSource_ = source;

    std::int32_t matchMakingRank = 0;
    std::exception_ptr failure;
    try {
        // Converted inside the try so that a rank the conversion refuses ends the run like a
        // failed request. No rank counts as 0.
        matchMakingRank = rank ? rank->ToMatchMakingRank() : 0;
        auto creation = api_.CreateTicket(
            MatchMakingRequest(queue->QueueName(), queue->TimeOutInSeconds(), isKiller, rank, std::move(members)));
        currentTicket_ = co_await creation;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Nothing was created: the run ends here, and its owner hears of it like of any other end.
        isRunning_ = false;
        // isRunning_ is already false when subscribers hear of the failure, so they see an idle
        // matchmaker; the caller gets the exception as well.
        Log("Failed to create a ticket: " + MessageOf(failure));
        Cancelled(session);
        std::rethrow_exception(failure);
    }
    Log("Start MatchMaking Rank:" + std::to_string(matchMakingRank) + " " + currentTicket_->ToString());
    if (source->IsCancellationRequested()) {
        // Cancelled while the ticket was being created: it must not stay behind on the service.
        auto cancel = Abandon(session, "Cancelled while the ticket was created");
        co_await cancel;
        // Polling was not started on this path, so the flag is lowered by hand; the loop in
        // CancelMatchMaking waits for this.
        isRunning_ = false;
        co_return currentTicket_;
    }
    Poll(session).Forget();
    co_return currentTicket_;
}

Task<> MatchMaker::JoinMatchMaking(std::shared_ptr<const Orvik::MatchMakingQueue> queue, std::string ticketId,
                                   std::optional<SharedModels::PlayerRank> rank) {
    if (isRunning_) co_return;
    if (!queue) throw std::invalid_argument("Matchmaking needs a queue");
    auto self = shared_from_this();

    auto removal = RemoveExistingTickets(*queue);
    co_await removal;

    // The joined ticket is remembered as this run's own, so that CancelMatchMaking can cancel it.
    isRunning_ = true;
    currentTicket_.reset();
    auto session = std::make_shared<MatchMakingSession>(playerSession_, queue, false);
    cancellationTokenSource_ = std::make_shared<Platform::Async::CancellationTokenSource>();
    std::exception_ptr failure;
    try {
        auto join = api_.JoinMatchMakingTicket(*queue, ticketId, rank);
        co_await join;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        isRunning_ = false;
        Log("Failed to join the ticket " + ticketId + ": " + MessageOf(failure));
        Cancelled(session);
        std::rethrow_exception(failure);
    }
    // Set only after the service accepted the join, so the failure path above has no ticket to
    // report or cancel.
    currentTicket_ = MatchMakingTicket(queue->QueueName(), ticketId);
    Poll(session).Forget();
}

Task<> MatchMaker::CancelMatchMaking(Platform::Async::CancellationToken token) {
    if (!isRunning_) co_return;
    auto self = shared_from_this();
    // Without a ticket yet, the start cancels the one it is creating as soon as it has it.
    if (currentTicket_) {
        // The service is asked first. If it refuses, the exception leaves before the token source
        // is signalled, and polling carries on.
        auto cancel = api_.CancelTicket(*currentTicket_);
        co_await cancel;
    }
    if (cancellationTokenSource_) cancellationTokenSource_->Cancel();
    // Poll notices the signal only after its current delay. With a cancel 1 s into a 6 s wait,
    // this loop checks about once a second for some 5 s more, until isRunning_ drops.
    while (isRunning_) {
        auto wait = Platform::Async::Delay(kCancelCheckSeconds, token);
        co_await wait;
    }
}

Task<> MatchMaker::Poll(std::shared_ptr<MatchMakingSession> session) {
    // Declared before runEnd and therefore destroyed after it, so the flag that runEnd refers to
    // still exists when it is cleared.
    auto self = shared_from_this();
    // However the polling ends, even by a subscriber that throws, the run is over.
    struct RunEnd {
        bool& running;
        ~RunEnd() { running = false; }
    } runEnd{isRunning_};
    auto source = cancellationTokenSource_;
    std::exception_ptr failure;
    try {
        // The waits do not listen to the cancellation: a cancel is seen at the next check.
        auto first = Platform::Async::Delay(kFirstPollSeconds);
        co_await first;
        // With quick answers the status is fetched about 3, 9 and 15 s after the start. The delay
        // also follows an update that brings the match, so a match reported at 3 s is read at
        // about 9 s.
        while (!source->IsCancellationRequested() && !session->IsCancelled() && !session->IsMatched()) {
            auto fetch = api_.FetchTicketStatus(*currentTicket_);
            auto record = co_await fetch;
            StatusUpdated(*session, std::move(record));
            auto next = Platform::Async::Delay(kPollIntervalSeconds);
            co_await next;
        }
        // Asked whatever ended the loop, so a match already recorded in the session wins over a
        // cancel signalled during the last delay.
        if (session->IsMatched()) {
            auto matched = Matched(session);
            co_await matched;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Handled here because C++ forbids co_await inside a catch block. Subscribers are also called
    // outside the try, so an exception of theirs is not taken for a matchmaking failure and
    // cancels no ticket.
    if (failure) {
        auto abandon = Abandon(session, "Matchmaking failed: " + MessageOf(failure));
        co_await abandon;
    } else if (session->IsMatched()) {
        onMatched_.OnNext(session);
    } else {
        Cancelled(session);
    }
}

void MatchMaker::StatusUpdated(MatchMakingSession& session, Platform::Backend::GetMatchmakingTicketResult record) {
    session.Update(record);
    // Status and member count are taken before the record is moved into currentStatus_, where
    // Matched later finds the match id.
    std::string status = record.Status;
    std::size_t members = record.Members.size();
    currentStatus_ = std::move(record);
    Log("Ticket Updated (" + status + ") " + std::to_string(members) + " players: " + PlayerLines(session));
}

Task<> MatchMaker::Matched(std::shared_ptr<MatchMakingSession> session) {
    if (!currentStatus_ || !currentStatus_->MatchId) throw std::runtime_error("The matched ticket names no match");
    auto read = api_.GetMatch(*currentStatus_->MatchId, *currentTicket_);
    auto match = co_await read;
    session->Update(match);
    Log("Matched " + std::to_string(session->Players().size()) + " players: " + PlayerLines(*session));
    auto me = session->Me();
    std::shared_ptr<MatchMakingPlayer> killer;
    for (const auto& player : session->Players()) {
        if (player->Role == MatchMakingPlayer::PlayerRole::Killer) {
            killer = player;
            break;
        }
    }
    if (!killer) throw std::runtime_error("The match has no killer-side player");
    // Assigned only once a killer was found: when the check above throws, me_ and killerPlayerId_
    // keep their former values and Poll abandons the run.
    me_ = me;
    killerPlayerId_ = killer->BackendId();
    Log(std::string("<color='#88FF88'>Matched</color> You are <color='#FFFF00'>") + ToString(me_->Role) + "</color>");
}

void MatchMaker::Cancelled(const std::shared_ptr<MatchMakingSession>& session) {
    Log("<color='#FF8888'>Cancelled</color>");
    onCancelled_.OnNext(session);
}

// Leaves isRunning_ to its callers: Poll clears it through runEnd, StartMatchMaking by hand.
Task<> MatchMaker::Abandon(std::shared_ptr<MatchMakingSession> session, std::string what) {
    Log(what);
    if (currentTicket_) {
        std::exception_ptr failure;
        try {
            auto cancel = api_.CancelTicket(*currentTicket_);
            co_await cancel;
        } catch (...) {
            failure = std::current_exception();
        }
        // A ticket the service already ended cannot be cancelled again; that is no news.
        if (failure) Log("Failed to cancel the ticket: " + MessageOf(failure));
    }
    Cancelled(session);
}

// Before a ticket exists the brackets hold an empty coloured text. The colour depends on the
// player alone, not on the ticket.
void MatchMaker::Log(const std::string& text) const {
    std::string id = currentTicket_ ? TicketIdDigits(currentTicket_->Id()) : std::string();
    Platform::Core::Debug::Log("[<color='#" + ColourOf(playerSession_->BackendId()) + "'>" + id + "</color>] " + text);
}

}  // namespace Orvik::MatchMaking
