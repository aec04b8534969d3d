/*
 * Moves WAL checkpoints off the writer's commits: the commit callback only sets a flag under the
 * mutex and wakes the thread, which checkpoints through its own connection.
 */
#include "services/backend/WalCheckpointer.h"

#include "platform/core/Debug.h"
#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {

WalCheckpointer::WalCheckpointer(SqliteDatabase& writer, const std::string& path, int thresholdPages)
    : writer_(writer), own_(std::make_unique<SqliteDatabase>(path)), threshold_(thresholdPages) {
    thread_ = std::thread([this] { Run(); });
    writer_.OnWalCommit([this](int pages) {
        if (pages < threshold_) return;
        std::lock_guard lock(mutex_);
        due_ = true;
        wake_.notify_one();
    });
}

WalCheckpointer::~WalCheckpointer() {
    // Unhooked before the thread is stopped, so that later commits no longer call into this
    // object.
    writer_.OnWalCommit({});
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        wake_.notify_one();
    }
    thread_.join();
}

int WalCheckpointer::Checkpoints() const {
    std::lock_guard lock(mutex_);
    return done_;
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return due_ || stop_; });
        if (stop_) return;
        // Cleared before the copy starts, so a commit that reports a long log meanwhile sets it
        // again and causes another round. Several reports before the wake-up merge into one.
        due_ = false;
        lock.unlock();
        // An exception that left the thread function would end the process.
        try {
            own_->Checkpoint();
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogError(std::string("[BackendService] checkpoint failed: ") + e.what());
        }
        lock.lock();
        ++done_;
    }
}

}  // namespace Orvik::Services::Backend
