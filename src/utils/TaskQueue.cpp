/*
 * Keeps the queue's data in a shared state, so that its coroutines can outlive the queue object.
 * Enqueue only stores entries; Update starts a batch when none runs, and RunBatch takes jobs from
 * the front and awaits them one by one. The hasCurrent flag ties these together: a batch holds it
 * for its whole life, Update checks it before starting another, and Wait and CancelState poll it.
 */
#include "src/utils/TaskQueue.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"

namespace Orvik {

using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;

TaskQueue::TaskQueue(int maxQueueSize, int throughput)
    : state_(std::make_shared<State>(State{maxQueueSize, throughput, {}, false, std::nullopt, false})) {}

TaskQueue::~TaskQueue() = default;

int TaskQueue::Count() const { return static_cast<int>(state_->queue.size()); }
bool TaskQueue::IsBusy() const { return state_->hasCurrent; }

void TaskQueue::Enqueue(QueuedTask task) { Enqueue(std::move(task), nullptr); }

void TaskQueue::Enqueue(QueuedTask task, DroppedTaskHandler onDropped) {
    Entry entry{std::move(task), std::move(onDropped)};
    auto state = state_;
    if (state->disposed) {
        Drop(entry);
        return;
    }
    // With a limit of 2 and A and B waiting, adding C drops A. The empty check ends the loop for a
    // limit of 0, where the new job is still stored.
    while (static_cast<int>(state->queue.size()) >= state->maxQueueSize && !state->queue.empty()) {
        Entry oldest = std::move(state->queue.front());
        state->queue.pop_front();
        Drop(oldest);
    }
    state->queue.push_back(std::move(entry));
}

void TaskQueue::Drop(Entry& entry) {
    // The handler leaves the entry before it is called, so a second Drop of the same entry does
    // nothing.
    auto handler = std::move(entry.onDropped);
    entry.onDropped = nullptr;
    if (!handler) return;
    try {
        handler();
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogError(std::string("[TaskQueue] Error: ") + e.what());
    }
}

void TaskQueue::Update() {
    // Most frames have nothing to start: no flow for them.
    if (state_->disposed || state_->hasCurrent || state_->queue.empty()) return;
    RunBatch(state_).Forget();
}

namespace {

// Clears the busy mark however the batch ends: finished, or freed with its flow because a job
// awaited something that can no longer finish.
struct BusyMark {
    explicit BusyMark(bool& busy) : busy(busy) { busy = true; }
    ~BusyMark() { busy = false; }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;
    bool& busy;
};

}  // namespace

Task<> TaskQueue::RunBatch(std::shared_ptr<State> state) {
    if (state->hasCurrent || state->queue.empty()) co_return;
    if (!state->cancellationTokenSource) state->cancellationTokenSource.emplace();
    BusyMark busy(state->hasCurrent);
    int counter = 0;
    while (!state->queue.empty() && counter < state->throughput) {
        // The job stays in this local while its task runs, because a coroutine lambda reads its
        // captures from the function object.
        QueuedTask job = std::move(state->queue.front().task);
        state->queue.pop_front();
        // Cancel may have dropped the source while an earlier job ran.
        if (!state->cancellationTokenSource) state->cancellationTokenSource.emplace();
        auto token = state->cancellationTokenSource->Token();
        try {
            auto running = job(token);
            co_await running;
        } catch (const OperationCanceledException&) {
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogError(std::string("[TaskQueue] Error: ") + e.what());
        }
        // Failed and cancelled jobs count towards the throughput too.
        ++counter;
    }
    // The busy mark is still set during this wait, which keeps Update from starting the next batch
    // in the same frame.
    co_await Platform::Async::NextFrame();
}

Task<> TaskQueue::Wait() {
    auto state = state_;
    // A disposed queue runs nothing more, so only the batch in progress is waited for.
    while ((!state->queue.empty() && !state->disposed) || state->hasCurrent) co_await Platform::Async::NextFrame();
}

Task<> TaskQueue::Cancel() { return CancelState(state_); }

Task<> TaskQueue::CancelState(std::shared_ptr<State> state) {
    if (state->cancellationTokenSource) {
        auto source = *state->cancellationTokenSource;
        // The state lets go of the source before cancelling it, so code that runs inside Cancel
        // finds no source to cancel again.
        state->cancellationTokenSource.reset();
        source.Cancel();
        source.Dispose();
    }
    // Handlers may enqueue new jobs; moving the entries out first keeps the loop's container
    // unchanged.
    auto removed = std::move(state->queue);
    state->queue.clear();
    for (auto& entry : removed) Drop(entry);
    while (state->hasCurrent) co_await Platform::Async::NextFrame();
}

void TaskQueue::Dispose() {
    auto& s = *state_;
    if (s.disposed) return;
    // Set before the handlers run, so a job they enqueue is dropped at once.
    s.disposed = true;
    CancelState(state_).Forget();
}

}  // namespace Orvik
