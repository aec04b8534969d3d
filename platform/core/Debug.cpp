/*
 * Turns log calls into entries and hands them to the console and to registered sinks. The Log
 * calls funnel into Write, which builds one LogEntry, prints it if the console is on and then
 * passes it to the sinks in order of registration. Sinks and the console switch live in one
 * process-wide LogState. LogCapture is itself such a sink: it registers in its constructor, stores
 * copies of entries under its own mutex and unregisters in its destructor.
 */
#include "platform/core/Debug.h"

#include <atomic>
#include <cstdio>
#include <map>

namespace Platform::Core {
namespace {

// The mutex guards sinks and nextId; console is atomic, so Write can read it without taking the
// lock.
struct LogState {
    std::mutex mutex;
    std::map<int, Debug::Sink> sinks;
    int nextId = 1;
    std::atomic<bool> console{true};
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: logging may happen during static teardown
    return *state;
}

const char* Label(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

}  // namespace

void Debug::Write(LogType type, std::string_view message, const Object* context) {
    auto& state = State();
    LogEntry entry{type, std::string(message), context};
    // Sinks are copied under the lock and called after it is released. The mutex is not recursive,
    // so a sink that logs, or adds or removes a sink, would deadlock if it were called with the
    // lock held.
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(state.mutex);
        sinks.reserve(state.sinks.size());
        for (auto& [id, sink] : state.sinks) sinks.push_back(sink);
    }
    if (state.console.load()) {
        FILE* out = (type == LogType::Log) ? stdout : stderr;
        std::fprintf(out, "[%s] %s\n", Label(type), entry.message.c_str());
        std::fflush(out);
    }
    for (auto& sink : sinks) sink(entry);
}

void Debug::Log(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }
void Debug::LogWarning(std::string_view message, const Object* context) { Write(LogType::Warning, message, context); }
void Debug::LogError(std::string_view message, const Object* context) { Write(LogType::Error, message, context); }
void Debug::LogException(const std::exception& e, const Object* context) { Write(LogType::Exception, e.what(), context); }
void Debug::LogException(std::exception_ptr e, const Object* context) { Write(LogType::Exception, MessageOf(e), context); }

std::string Debug::MessageOf(std::exception_ptr e) {
    // A null exception_ptr must not be rethrown, so it is turned away first and gives an empty
    // message.
    if (!e) return {};
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

int Debug::AddSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(id);
}

void Debug::SetConsoleEnabled(bool enabled) { State().console = enabled; }
bool Debug::ConsoleEnabled() { return State().console.load(); }

LogCapture::LogCapture() {
    sinkId_ = Debug::AddSink([this](const LogEntry& e) {
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    });
}

LogCapture::~LogCapture() { Debug::RemoveSink(sinkId_); }

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& e : entries_) out.push_back(e.message);
    return out;
}

// Takes no lock here: Count locks mutex_, and locking it twice on one thread would deadlock.
bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (auto& e : entries_)
        if (e.type == type && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

// Counts entries, not occurrences: the message "aa" searched for "a" adds 1. An empty fragment
// matches every entry.
int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& e : entries_)
        if (e.message.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace Platform::Core
