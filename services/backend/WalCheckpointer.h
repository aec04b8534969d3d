#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Orvik::Services::Backend {

class SqliteDatabase;

// Copies a WAL database's log back into its file on a thread of its own, with a connection of its
// own, once the log has grown past a threshold: no request waits for the copy or its sync.
class WalCheckpointer {
public:
    // Watches `writer` (which then no longer checkpoints by itself) and checkpoints `path`.
    WalCheckpointer(SqliteDatabase& writer, const std::string& path, int thresholdPages = 1000);
    ~WalCheckpointer();  // stops the thread
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Checkpoints done so far.
    int Checkpoints() const;

private:
    void Run();

    SqliteDatabase& writer_;
    std::unique_ptr<SqliteDatabase> own_;
    int threshold_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool due_ = false;
    bool stop_ = false;
    int done_ = 0;
    std::thread thread_;
};

}  // namespace Orvik::Services::Backend
