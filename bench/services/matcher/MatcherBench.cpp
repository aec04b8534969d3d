// One matcher pass over 10,000 waiting tickets of a queue: it reads them in age order, plans the
// matches and writes them in one committed transaction, as the service's writer does.
#include <benchmark/benchmark.h>

#include "bench/common/BenchSmoke.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "services/backend/BackendStorage.h"
#include "services/backend/MatchmakingMatcher.h"
#include "services/backend/SqliteTransaction.h"

namespace {

using namespace Orvik::Services::Backend;

constexpr int kTickets = 10'000;
const MatchmakingQueueRecord kQueue{"NormalMatch", 5, 5, 4};

// A queue of one killer's ticket to every `survivorsPerKiller` survivor tickets, interleaved, on a
// database file in the temporary folder. `teams`: survivor tickets of 1, 2 and 1 players in turn.
class FullQueue {
public:
    FullQueue(int survivorsPerKiller, bool teams) {
        dir_ = std::filesystem::temp_directory_path() / ("bench-matcher-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        storage_ = std::make_unique<BackendStorage>((dir_ / "backend.sqlite3").string());
        SqliteTransaction transaction(storage_->Database());
        storage_->Matchmaking().ReplaceQueues({kQueue});
        for (int i = 0; i < kTickets; ++i) {
            bool killer = i % (survivorsPerKiller + 1) == 0;
            int players = killer || !teams ? 1 : (i % 3 == 2 ? 2 : 1);
            MatchmakingTicketRecord ticket;
            ticket.ticketId = MatchmakingStore::NewGuid();
            ticket.queueName = kQueue.name;
            ticket.creatorId = "P" + std::to_string(i);
            ticket.creatorEntityId = "E" + std::to_string(i);
            ticket.giveUpSeconds = 3600;
            ticket.createdAt = i;
            ticket.giveUpAt = 3'600'000;
            for (int p = 0; p < players; ++p) {
                auto id = std::to_string(i) + "-" + std::to_string(p);
                ticket.players.push_back({"P" + id, "E" + id, killer && p == 0,
                                          R"({"PlayFabId":"P)" + id + R"(","Role":{"Survivor":1},"DisplayName":"","Rank":0})"});
            }
            storage_->Matchmaking().InsertTicket(ticket);
        }
        transaction.Commit();
    }
    ~FullQueue() {
        storage_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Every ticket waiting again, no match made.
    void Reset() {
        auto& db = storage_->Database();
        SqliteTransaction transaction(db);
        db.Execute("UPDATE mm_tickets SET status = 'WaitingForMatch', match_id = NULL, finished_at = NULL");
        db.Execute("DELETE FROM mm_matches");
        transaction.Commit();
    }

    std::size_t Pass() {
        SqliteTransaction transaction(storage_->Database(), SqliteTransaction::Mode::Immediate);
        auto formed = MatchmakingMatcher::Run(storage_->Matchmaking(), kQueue, 1000);
        transaction.Commit();
        return formed;
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<BackendStorage> storage_;
};

void BM_MatcherPass(benchmark::State& state) {
    FullQueue queue(static_cast<int>(state.range(0)), state.range(1) != 0);
    std::size_t formed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        queue.Reset();
        state.ResumeTiming();
        formed = queue.Pass();
    }
    state.counters["tickets"] = kTickets;
    state.counters["matches"] = static_cast<double>(formed);
}
// Solo survivors, 4 to a killer: 2,000 full matches. Teams of 2 among them: fewer, larger tickets.
BENCHMARK(BM_MatcherPass)->Args({4, 0})->Args({3, 1})->Unit(benchmark::kMillisecond)->Iterations(Orvik::Bench::BenchCount(10, 1));

}  // namespace

BENCHMARK_MAIN();
