/*
 * Runs the backend's operations over one SQLite file, for HTTP clients and for callers in the same
 * process. Read checks a request and finds its operation, Run picks a connection and turns
 * failures into answers, and Execute does the work inside a transaction. Reads run on a pool of
 * reader connections; writes share one connection behind a mutex, and those from HTTP are queued
 * for a writer thread that commits several together. That thread also purges expired tokens and
 * drives matchmaking. The constructor prepares data and operations, Start opens the server and
 * thread, and Stop ends both.
 */
#include "services/backend/BackendService.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <condition_variable>
#include <deque>
#include <optional>
#include <thread>
#include <filesystem>
#include <mutex>
#include <vector>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "services/backend/AccountOperations.h"
#include "services/backend/BackendError.h"
#include "services/backend/BackendOperation.h"
#include "services/backend/BackendStorage.h"
#include "services/backend/CloudFunctionRegistry.h"
#include "services/backend/DataOperations.h"
#include "services/backend/FunctionOperations.h"
#include "services/backend/GroupOperations.h"
#include "services/backend/HeartbeatFunction.h"
#include "services/backend/RealtimeOperations.h"
#include "services/backend/IsoTime.h"
#include "services/backend/MatchmakingMatcher.h"
#include "services/backend/MatchmakingOperations.h"
#include "services/backend/PlayerOperations.h"
#include "services/backend/PushOperations.h"
#include "services/backend/PurchaseOperations.h"
#include "services/backend/SeedLoader.h"
#include "services/backend/SignInOperations.h"
#include "services/backend/ServerApi.h"
#include "services/backend/SqliteError.h"
#include "services/backend/SqliteTransaction.h"
#include "services/backend/WalCheckpointer.h"
#include "services/backend/MaintenanceCache.h"
#include "services/http/HttpServer.h"
#include "services/http/JsonBody.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;
using Http::HttpRequest;
using Http::HttpResponse;

constexpr std::string_view kPathPrefix = "/api/";
constexpr const char* kSessionTicketHeader = "X-SessionTicket";
constexpr const char* kEntityTokenHeader = "X-EntityToken";
// Deeper bodies are refused at parse time: nothing the protocol carries nests this far, and
// recursive walks over such values (dumping an argument) would exhaust the stack.
constexpr int kMaxNesting = 64;
// Operations that never write: they run on reader connections, beside each other and the writer.
constexpr const char* kReadOnlyOperations[] = {"GetTitleData", "GetUserData", "GetUserReadOnlyData", "GetCatalogItems",
                                               "GetStoreItems"};

// Invalid UTF-8 is replaced instead of making dump throw. Error answers are built inside the catch
// blocks of Run, where a new exception would escape it.
std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

HttpResponse Answer(int status, const json& body) {
    HttpResponse response;
    response.status = status;
    response.body = Dump(body);
    return response;
}

HttpResponse ErrorAnswer(BackendErrorCode code, const std::string& message, const BackendError::Details& details = {}) {
    json detailJson = json::object();
    // The details begin as an empty object rather than null, so an error without any still carries
    // "Details": {}.
    for (const auto& [key, texts] : details) detailJson[key] = texts;
    int status = BackendErrorHttpStatus(code);
    return Answer(status, {{"Error",
                            {{"HttpStatus", status},
                             {"Code", static_cast<int>(code)},
                             {"Name", BackendErrorCodeName(code)},
                             {"Message", message},
                             {"Details", detailJson}}}});
}

HttpResponse ErrorAnswer(const BackendError& error) { return ErrorAnswer(error.Code(), error.what(), error.ErrorDetails()); }

HttpResponse BusyAnswer() { return ErrorAnswer(BackendErrorCode::ServiceBusy, "The database is busy; try again"); }

// Reaching the deadline exactly already counts as past it, the same rule the interrupt check of a
// Connection uses.
void ThrowIfPast(std::chrono::steady_clock::time_point deadline) {
    if (std::chrono::steady_clock::now() >= deadline) {
        throw BackendError(BackendErrorCode::RequestTimedOut, "The request passed its deadline");
    }
}

// A lock held by another process is waited for only as long as the request may still run.
void WaitForLockUntil(SqliteDatabase& db, std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // At least 1 ms, because SQLite takes a timeout of zero or less as "do not wait at all". With
    // 0.4 ms left the cast gives 0, and with a passed deadline it is negative; both become 1.
    db.SetBusyTimeout(std::max(left, std::chrono::milliseconds(1)));
}

using AfterCommitWork = std::vector<std::function<void()>>;

// Each step has its own try, so one that fails does not keep the later ones from running. The data
// is already committed by then, so a failure can only be logged.
void RunAfterCommit(AfterCommitWork work) {
    for (auto& step : work) {
        try {
            step();
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogError(std::string("[BackendService] after-commit work failed: ") + e.what());
        }
    }
}

}  // namespace

// Three mutexes divide the shared state: `mutex` covers the writer connection, `readersMutex` the
// reader pool, and `jobsMutex` the queue with its open flag. The operation table is filled by the
// constructor and only read afterwards, so it needs none.
struct BackendService::Impl {
    using Clock = std::chrono::steady_clock;

    // A connection and the deadline its running request must meet; the progress check reads the
    // deadline on the thread that runs the statement.
    struct Connection {
        std::unique_ptr<BackendStorage> storage;
        // The maximum means no deadline: the clock does not reach it, so statements outside a
        // DeadlineScope are not interrupted.
        Clock::time_point deadline = Clock::time_point::max();

        // The check captures `this`, so a Connection must stay at its address once this has run.
        // The writer is a member of the heap-held Impl, and the readers sit behind unique_ptr,
        // which keeps them in place when the vector grows.
        void WatchDeadline() {
            storage->Database().SetInterruptCheck([this] { return Clock::now() >= deadline; });
        }
    };

    // Holds a connection's deadline while an operation runs; dropped before the rollback, which
    // must not be interrupted.
    struct DeadlineScope {
        Connection& connection;
        DeadlineScope(Connection& c, Clock::time_point deadline) : connection(c) { connection.deadline = deadline; }
        // Goes back to no deadline, not to an earlier value, so scopes on one connection must not
        // be nested.
        ~DeadlineScope() { connection.deadline = Clock::time_point::max(); }
    };

    BackendServiceOptions options;
    std::string path;
    std::mutex mutex;  // the writer: one writing request or server job at a time
    Connection writer;
    // Declared after the writer, so it is destroyed before the connection whose database it was
    // given.
    std::unique_ptr<WalCheckpointer> checkpointer;
    std::mutex readersMutex;
    std::condition_variable readerFree;
    // Owns each reader opened so far, while idleReaders points at those not in use. A busy reader
    // is in the first list only.
    std::vector<std::unique_ptr<Connection>> readers;
    std::vector<Connection*> idleReaders;
    CloudFunctionRegistry functions;
    BackendOperationTable operations;
    std::unique_ptr<Http::HttpServer> http;

    // Wall-clock time for expiry and matchmaking, replaceable through options.clock. Request
    // deadlines use the steady clock instead, so a change of system time does not shorten or
    // stretch them.
    std::int64_t Now() const {
        return IsoTime::ToMillis(options.clock ? options.clock() : std::chrono::system_clock::now());
    }

    // A request read and checked, ready to run.
    struct Call {
        std::string name;
        // Points into the operation table; entries of a std::map keep their address, and none is
        // added or removed after construction.
        const BackendOperation* operation = nullptr;
        json body;
        Clock::time_point deadline;
        bool readsOnly = false;
    };

    // Writing requests run together in one transaction, each in its own savepoint; their
    // after-commit work waits for the one commit.
    static constexpr std::size_t kMaxBatch = 32;

    // The writer thread and the writing requests it runs in turn, for the HTTP side.
    std::mutex jobsMutex;
    std::condition_variable jobsReady;
    // Owns its request and responder, because HandleLater returns before the job runs.
    struct WriteJob {
        Call call;
        HttpRequest request;
        Http::HttpServer::Responder respond;
    };
    std::deque<WriteJob> jobs;
    bool jobsOpen = false;
    std::thread writerThread;

    // The refusal of a request that cannot run, or nothing with `call` filled in.
    std::optional<HttpResponse> Read(const HttpRequest& request, Call& call);
    HttpResponse Handle(const HttpRequest& request);
    void HandleLater(HttpRequest request, Http::HttpServer::Responder respond);
    void RunWriter();
    void StopWriter();
    void PurgeTokensIfDue();
    // The matcher's pass over every queue, at most once a second of the service's clock.
    void MatchIfDue();
    // Atomic because MatchIfDue first reads it without the mutex; it is written only with the
    // mutex held.
    std::atomic<std::int64_t> lastMatchPass{0};
    void RunBatch(std::vector<WriteJob>& batch);
    // `batchWork`: run inside the writer's open batch transaction, collecting its after-commit work there.
    HttpResponse Run(const Call& call, const HttpRequest& request, AfterCommitWork* batchWork = nullptr);
    json Execute(Connection& connection, SqliteTransaction::Mode mode, const std::string& name,
                 const BackendOperation& operation, const HttpRequest& request, const json& body,
                 Clock::time_point deadline, AfterCommitWork* batchWork);
    Connection& AcquireReader();
    void ReleaseReader(Connection& reader);
};

std::optional<HttpResponse> BackendService::Impl::Read(const HttpRequest& request, Call& call) {
    // The time limit starts here, so parsing, queueing and waiting for a lock all count against
    // it.
    call.deadline = Clock::now() + options.requestDeadline;
    // The HTTP server refuses these before they get here; an in-process caller meets the same limit.
    if (request.body.size() > options.bodyLimit) return ErrorAnswer(BackendErrorCode::RequestTooLarge, "Payload Too Large");
    auto path = request.Path();
    if (path.substr(0, kPathPrefix.size()) != kPathPrefix) {
        return ErrorAnswer(BackendErrorCode::UnknownOperation, "Unknown operation");
    }
    // For "/api/GetUserData" the name is "GetUserData".
    call.name = std::string(path.substr(kPathPrefix.size()));
    auto it = operations.find(call.name);
    if (it == operations.end()) {
        return ErrorAnswer(BackendErrorCode::UnknownOperation, "Unknown operation", {{"Operation", {call.name}}});
    }
    // Checked after the name, so a GET to an unknown operation answers 404 and a GET to a known
    // one answers 405.
    if (request.method != "POST") return ErrorAnswer(BackendErrorCode::MethodNotAllowed, "Operations take POST");
    call.operation = &it->second;
    if (auto problem = Http::JsonBody::Parse(request.body, kMaxNesting, call.body); problem != Http::JsonBody::Problem::None) {
        return ErrorAnswer(BackendErrorCode::InvalidRequest, Http::JsonBody::Describe(problem));
    }
    // An empty function means the operation may write, and calling an empty std::function would
    // throw, hence the test first. The body must be parsed by now because the function may decide
    // by its content.
    call.readsOnly = call.operation->readsOnly && call.operation->readsOnly(call.body, functions);
    return std::nullopt;
}

HttpResponse BackendService::Impl::Handle(const HttpRequest& request) {
    // In-process callers may run without the writer thread that otherwise keeps the pass going.
    MatchIfDue();
    Call call;
    if (auto refused = Read(request, call)) return std::move(*refused);
    return Run(call, request);
}

void BackendService::Impl::HandleLater(HttpRequest request, Http::HttpServer::Responder respond) {
    Call call;
    if (auto refused = Read(request, call)) return respond(std::move(*refused));
    // Reads run and answer on the calling thread, without touching the job queue.
    if (call.readsOnly) return respond(Run(call, request));
    // Writes wait on the writer thread, so a queue of them never holds the threads readers need.
    std::unique_lock lock(jobsMutex);
    if (!jobsOpen) return;  // stopping: the connection closes unanswered
    jobs.push_back(WriteJob{std::move(call), std::move(request), std::move(respond)});
    jobsReady.notify_one();
}

// Holds jobsMutex except while it works, so new requests can queue during a batch and form the
// next one.
void BackendService::Impl::RunWriter() {
    std::unique_lock lock(jobsMutex);
    for (;;) {
        // The one-second limit wakes an idle thread so that matchmaking goes on without any
        // traffic.
        jobsReady.wait_for(lock, std::chrono::seconds(1), [this] { return !jobs.empty() || !jobsOpen; });
        if (!jobsOpen) return;
        if (jobs.empty()) {
            lock.unlock();
            MatchIfDue();
            lock.lock();
            continue;
        }
        std::vector<WriteJob> batch;
        // Jobs are taken in order of arrival, up to kMaxBatch: of 40 waiting, 32 run now and 8 in
        // the next round.
        while (!jobs.empty() && batch.size() < kMaxBatch) {
            batch.push_back(std::move(jobs.front()));
            jobs.pop_front();
        }
        lock.unlock();
        RunBatch(batch);
        // Releases the requests and responders before the housekeeping instead of holding them
        // through it.
        batch.clear();
        PurgeTokensIfDue();
        MatchIfDue();
        lock.lock();
    }
}

// Under load most of a write's cost is its commit, so queued writes share one. A write the
// batch could not keep (the transaction lost, or the commit refused) answers busy; nothing of it stays.
void BackendService::Impl::RunBatch(std::vector<WriteJob>& batch) {
    // A lone write gains nothing from sharing, so it runs with its own transaction and no
    // savepoint.
    if (batch.size() == 1) {
        batch.front().respond(Run(batch.front().call, batch.front().request));
        return;
    }
    // Answers are held back until the shared commit has succeeded; sent earlier, a success could
    // be reported for a write that was then lost.
    std::vector<HttpResponse> answers(batch.size());
    std::size_t answered = 0;  // the first ones, which ran inside the shared transaction
    bool kept = false;
    AfterCommitWork afterCommit;
    {
        std::lock_guard lock(mutex);
        auto& db = writer.storage->Database();
        try {
            // The batch waits for the database lock only as long as its most urgent request
            // allows: with 900, 400 and 700 ms left, it waits at most 400 ms.
            auto first = std::min_element(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
                return a.call.deadline < b.call.deadline;
            })->call.deadline;
            WaitForLockUntil(db, first);
            SqliteTransaction transaction(db, SqliteTransaction::Mode::Immediate);
            bool lost = false;
            while (answered < batch.size() && !lost) {
                // A refused request comes back as an answer and only its savepoint is undone, so
                // the others go on. Passing afterCommit also tells Run not to lock the mutex,
                // which this thread already holds.
                answers[answered] = Run(batch[answered].call, batch[answered].request, &afterCommit);
                ++answered;
                // An interrupted write can take the whole transaction with it.
                lost = !db.InTransaction();
            }
            // A lost transaction leaves nothing to commit; `kept` stays false and the loop at the
            // end settles each answer.
            if (!lost) {
                transaction.Commit();
                kept = true;
            }
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogWarning(std::string("[BackendService] a batch of writes was not kept: ") + e.what());
        }
    }
    // From here the writer mutex is free, so after-commit work and responders of a batch do not
    // hold up other writers.
    if (kept) {
        RunAfterCommit(std::move(afterCommit));
        for (std::size_t i = 0; i < batch.size(); ++i) batch[i].respond(std::move(answers[i]));
        return;
    }
    // If the transaction of three writes is lost during the second, a success of the first turns
    // into busy, the second keeps its refusal, and the third runs alone. If the transaction could
    // not even start, `answered` is 0 and each request gets its own run.
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (i < answered) {
            // It ran inside the lost transaction: a refusal stands, a success is undone.
            if (answers[i].status == 200) answers[i] = BusyAnswer();
            batch[i].respond(std::move(answers[i]));
        } else {
            batch[i].respond(Run(batch[i].call, batch[i].request));
        }
    }
}

// Expired login tokens go in small batches between writes, after the answer went out.
void BackendService::Impl::PurgeTokensIfDue() {
    std::lock_guard lock(mutex);
    try {
        writer.storage->Tokens().PurgeExpiredIfDue(Now());
    } catch (const std::exception& error) {
        Platform::Core::Debug::LogWarning(std::string("[BackendService] expired tokens were not purged: ") + error.what());
    }
}

void BackendService::Impl::MatchIfDue() {
    auto due = [this](std::int64_t now) {
        auto last = lastMatchPass.load();
        // A pass is due after 1000 ms, not after 999. The first test covers a clock that was set
        // back; without it no pass would run until the clock caught up with the old value.
        return now < last || now - last >= 1000;
    };
    // Looked at without the mutex first, so a call that comes too early does not wait behind a
    // running write.
    if (!due(Now())) return;
    std::lock_guard lock(mutex);
    auto now = Now();
    if (!due(now)) return;  // another thread ran it meanwhile
    try {
        auto& db = writer.storage->Database();
        WaitForLockUntil(db, Clock::now() + options.requestDeadline);
        SqliteTransaction transaction(db, SqliteTransaction::Mode::Immediate);
        MatchmakingMatcher::Tick(writer.storage->Matchmaking(), now);
        transaction.Commit();
    } catch (const std::exception& error) {
        Platform::Core::Debug::LogWarning(std::string("[BackendService] the matchmaking pass failed: ") + error.what());
    }
    // Marked done only once committed: a caller that skips it sees what it made.
    lastMatchPass = now;
}

// Closes the queue, empties it and waits for the batch in progress. The dropped jobs are destroyed
// when the function returns, after jobsMutex has been released.
void BackendService::Impl::StopWriter() {
    std::deque<WriteJob> dropped;
    {
        std::lock_guard lock(jobsMutex);
        jobsOpen = false;
        dropped.swap(jobs);
        jobsReady.notify_one();
    }
    // Not joinable when Start never ran or the thread was already joined, which lets Stop be
    // called again by the destructor.
    if (writerThread.joinable()) writerThread.join();
}

// Hands out a reader for one caller alone. Each one must come back through ReleaseReader, on
// failure too, or later callers could wait for it without end.
BackendService::Impl::Connection& BackendService::Impl::AcquireReader() {
    std::unique_lock lock(readersMutex);
    // Readers are opened only when none is idle, up to two more than the I/O threads: with 4
    // threads the pool stops at 6, and a seventh simultaneous caller waits.
    if (idleReaders.empty() && readers.size() < options.ioThreads + 2) {
        auto reader = std::make_unique<Connection>();
        reader->storage = std::make_unique<BackendStorage>(path, BackendStorage::Reader{});
        reader->storage->ShareMaintenance(writer.storage->SharedMaintenance());
        reader->WatchDeadline();
        readers.push_back(std::move(reader));
        return *readers.back();
    }
    readerFree.wait(lock, [this] { return !idleReaders.empty(); });
    Connection* reader = idleReaders.back();
    idleReaders.pop_back();
    return *reader;
}

void BackendService::Impl::ReleaseReader(Connection& reader) {
    std::lock_guard lock(readersMutex);
    idleReaders.push_back(&reader);
    readerFree.notify_one();
}

// Runs one operation from authentication to commit. Leaving by an exception at any point before
// the commit undoes the request through the transaction or the savepoint, whichever was opened.
json BackendService::Impl::Execute(Connection& connection, SqliteTransaction::Mode mode, const std::string& name,
                                   const BackendOperation& operation, const HttpRequest& request, const json& body,
                                   Clock::time_point deadline, AfterCommitWork* batchWork) {
    auto& storage = *connection.storage;
    // Taken once, so token expiry, the ServerApi and the operation all judge by the same moment.
    std::int64_t now = Now();
    // Both are declared outside the block that holds the DeadlineScope, so they are destroyed
    // after it and a rollback runs with no deadline set.
    std::optional<SqliteTransaction> transaction;
    std::optional<SqliteSavepoint> savepoint;
    if (batchWork) {
        savepoint.emplace(storage.Database(), "request");
    } else {
        transaction.emplace(storage.Database(), mode);
    }
    ServerApi server(storage, now);
    json data;
    {
        DeadlineScope scope(connection, deadline);
        std::string playerId;
        // The token is checked inside the transaction, so the operation works on the same state of
        // the database. With OperationAuth::None the player id stays empty.
        if (operation.auth == OperationAuth::SessionTicket) {
            playerId = storage.Tokens().Verify(AuthTokenKind::SessionTicket, request.Header(kSessionTicketHeader), now);
        } else if (operation.auth == OperationAuth::EntityToken) {
            playerId = storage.Tokens().Verify(AuthTokenKind::EntityToken, request.Header(kEntityTokenHeader), now);
        }
        // The context holds references to locals of this call. An operation must not keep it, and
        // after-commit work has to copy what it needs from it.
        OperationContext context{body, playerId, server, storage, options, functions, now, request.remoteAddress};
        data = operation.run(context);
        // The hook runs before the deadline test, so its time counts, and an exception from it
        // undoes the request.
        if (options.beforeCommit) options.beforeCommit(name);
    }
    // The client gives up some time after this; what it saw fail must not commit.
    ThrowIfPast(deadline);
    // Release only folds the savepoint into the batch's transaction; the changes last once
    // RunBatch commits. The after-commit work therefore moves to the batch, in request order.
    if (batchWork) {
        savepoint->Release();
        for (auto& work : server.TakeAfterCommit()) batchWork->push_back(std::move(work));
        return data;
    }
    transaction->Commit();
    // Skipped when the commit throws. For a write outside a batch, Run still holds the writer
    // mutex here, so this work must not call RunServer or Handle on the same thread.
    RunAfterCommit(server.TakeAfterCommit());
    return data;
}

HttpResponse BackendService::Impl::Run(const Call& call, const HttpRequest& request, AfterCommitWork* batchWork) {
    const auto& name = call.name;
    const auto& operation = *call.operation;
    const auto& body = call.body;
    auto deadline = call.deadline;
    try {
        json data;
        if (call.readsOnly) {
            Connection& reader = AcquireReader();
            // The reader goes back to the pool on both ways out; the rethrow leaves the choice of
            // answer to the handlers below.
            try {
                data = Execute(reader, SqliteTransaction::Mode::Deferred, name, operation, request, body, deadline, nullptr);
            } catch (...) {
                ReleaseReader(reader);
                throw;
            }
            ReleaseReader(reader);
        } else {
            // A batch already holds the writer, its lock wait and its transaction.
            std::unique_lock<std::mutex> lock;
            if (!batchWork) lock = std::unique_lock(mutex);
            // Tested once the mutex is held: a request that waited too long is refused before it
            // opens a transaction or savepoint.
            ThrowIfPast(deadline);
            if (!batchWork) WaitForLockUntil(writer.storage->Database(), deadline);
            data = Execute(writer, SqliteTransaction::Mode::Immediate, name, operation, request, body, deadline, batchWork);
        }
        return Answer(200, {{"Data", data}});
    } catch (const BackendError& e) {
        return ErrorAnswer(e);
    } catch (const json::exception& e) {
        // An operation that reads a missing field or one of the wrong type makes the JSON library
        // throw, which counts as a bad request and not as a failure of the service.
        return ErrorAnswer(BackendErrorCode::InvalidParams, "Invalid input parameters", {{"Body", {e.what()}}});
    } catch (const SqliteError& e) {
        // Extended codes are reduced to their primary one: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
        // 0xff is 5, SQLITE_BUSY.
        int primary = e.Code() & 0xff;
        if (primary == SQLITE_INTERRUPT) {
            return ErrorAnswer(BackendErrorCode::RequestTimedOut, "The request passed its deadline");
        }
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return BusyAnswer();
        Platform::Core::Debug::LogError("[BackendService] " + name + " failed: " + e.what());
        // The cause goes to the log only; the client learns no more than that something failed.
        return ErrorAnswer(BackendErrorCode::UnknownError, "Internal error");
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogError("[BackendService] " + name + " failed: " + e.what());
        return ErrorAnswer(BackendErrorCode::UnknownError, "Internal error");
    }
}

BackendService::BackendService(BackendServiceOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    if (impl_->options.dataDir.empty()) throw std::invalid_argument("BackendService needs a data folder");
    if (impl_->options.ioThreads == 0) impl_->options.ioThreads = 1;
    std::filesystem::create_directories(impl_->options.dataDir);
    impl_->path = (std::filesystem::path(impl_->options.dataDir) / "backend.sqlite3").string();
    impl_->writer.storage = std::make_unique<BackendStorage>(impl_->path);
    auto& storage = *impl_->writer.storage;
    if (!impl_->options.seedDir.empty()) {
        // A stored first start wins over the current time, so loading the seed again after a
        // restart is based on the same moment.
        const auto firstStart = storage.Title().FirstStartMillis().value_or(impl_->Now());
        auto seed = SeedLoader::Load(impl_->options.seedDir, IsoTime::FromMillis(firstStart));
        // Title data and queues are replaced in one transaction, so a failure between them does
        // not leave new titles with old queues.
        SqliteTransaction transaction(storage.Database());
        storage.Title().Replace(seed);
        storage.Matchmaking().ReplaceQueues(seed.matchmakingQueues);
        transaction.Commit();
    } else if (!storage.Title().Seeded()) {
        throw std::runtime_error("the data folder holds no title configuration; give the seed folder");
    }
    // Must be set before the first reader opens, because AcquireReader passes the writer's cache
    // on to it.
    storage.ShareMaintenance(std::make_shared<MaintenanceCache>());
    storage.Maintenance()->Set(storage.Title().TitleDataValue("MaintenanceInfo"));
    impl_->writer.WatchDeadline();
    impl_->checkpointer = std::make_unique<WalCheckpointer>(storage.Database(), impl_->path);
    AccountOperations::Register(impl_->operations);
    SignInOperations::Register(impl_->operations);
    DataOperations::Register(impl_->operations);
    FunctionOperations::Register(impl_->operations);
    GroupOperations::Register(impl_->operations);
    PlayerOperations::Register(impl_->operations);
    RealtimeOperations::Register(impl_->operations);
    PushOperations::Register(impl_->operations);
    PurchaseOperations::Register(impl_->operations);
    MatchmakingOperations::Register(impl_->operations);
    for (const char* name : kReadOnlyOperations) {
        // `at` throws for a name nobody registered, so this loop has to follow the Register calls,
        // and a misspelt name stops construction.
        impl_->operations.at(name).readsOnly = [](const json&, const CloudFunctionRegistry&) { return true; };
    }
    HeartbeatFunction::Register(impl_->functions);
}

// The writer thread uses a raw pointer to Impl, so it has to be joined before Impl goes away;
// destroying a joinable std::thread would end the process.
BackendService::~BackendService() { Stop(); }

void BackendService::Start() {
    Http::HttpServerOptions http;
    http.address = impl_->options.address;
    http.port = impl_->options.port;
    http.bodyLimit = impl_->options.bodyLimit;
    http.maxSessions = impl_->options.maxConnections;
    http.bodyBudget = impl_->options.bodyBudget;
    http.threads = impl_->options.ioThreads;
    http.name = "BackendService";
    http.errorResponder = [](int status, std::string_view reason) {
        // 503 is tested before the general case because it is also at least 500. These are errors
        // the HTTP server raises itself, given the same JSON shape as those of operations.
        auto code = status == 413   ? BackendErrorCode::RequestTooLarge
                    : status == 431 ? BackendErrorCode::RequestHeaderTooLarge
                    : status == 503 ? BackendErrorCode::ServiceBusy
                    : status >= 500 ? BackendErrorCode::UnknownError
                                    : BackendErrorCode::InvalidRequest;
        auto answer = ErrorAnswer(code, std::string(reason));
        // The server's own status is kept: a 408 maps to InvalidRequest, whose usual status is
        // 400, and is still sent as 408.
        answer.status = status;
        return answer;
    };
    impl_->http = std::make_unique<Http::HttpServer>(
        std::move(http), Http::HttpServer::AsyncHandler([impl = impl_.get()](HttpRequest request, Http::HttpServer::Responder respond) {
            impl->HandleLater(std::move(request), std::move(respond));
        }));
    // Opened before the thread starts, since RunWriter returns at once when it finds the queue
    // closed, and before the server starts, since HandleLater drops writes until then.
    impl_->jobsOpen = true;
    impl_->writerThread = std::thread([impl = impl_.get()] { impl->RunWriter(); });
    impl_->http->Start();
    Platform::Core::Debug::Log("[BackendService] listening on " + impl_->options.address + ":" +
                               std::to_string(impl_->http->Port()));
}

void BackendService::Stop() {
    // Writes not started yet are dropped (their connections close unanswered, nothing changed);
    // the one running finishes and answers.
    impl_->StopWriter();
    // The server stops after the writer, so the last batch can still send its answers.
    if (impl_->http) impl_->http->Stop();
}

std::uint16_t BackendService::Port() const { return impl_->http ? impl_->http->Port() : 0; }

HttpResponse BackendService::Handle(const HttpRequest& request) { return impl_->Handle(request); }

// The registry is read by requests without a lock, so functions should be added before Start.
CloudFunctionRegistry& BackendService::Functions() { return impl_->functions; }

std::size_t BackendService::BufferedBodyBytes() const { return impl_->http ? impl_->http->BufferedBodyBytes() : 0; }

std::size_t BackendService::Connections() const { return impl_->http ? impl_->http->Sessions() : 0; }

// Runs server-side work as one write, under the writer mutex. If `work` throws, nothing is
// committed, no after-commit work runs and the exception reaches the caller. `work` must not call
// RunServer or Handle itself, as the mutex is not recursive.
void BackendService::RunServer(const std::function<void(ServerApi&)>& work) {
    std::lock_guard lock(impl_->mutex);
    SqliteTransaction transaction(impl_->writer.storage->Database());
    ServerApi server(*impl_->writer.storage, impl_->Now());
    work(server);
    transaction.Commit();
    RunAfterCommit(server.TakeAfterCommit());
}

// Uses a reader, so the lookup does not wait for a running write. A refused ticket gives an empty
// result, while other failures, such as a database error, are thrown after the reader is returned.
std::optional<std::string> BackendService::SessionTicketPlayer(std::string_view sessionTicket) {
    auto& reader = impl_->AcquireReader();
    std::optional<std::string> player;
    try {
        player = reader.storage->Tokens().Verify(AuthTokenKind::SessionTicket, sessionTicket, impl_->Now());
    } catch (const BackendError&) {
        // missing, unknown or expired: nobody
    } catch (...) {
        impl_->ReleaseReader(reader);
        throw;
    }
    impl_->ReleaseReader(reader);
    return player;
}

}  // namespace Orvik::Services::Backend
