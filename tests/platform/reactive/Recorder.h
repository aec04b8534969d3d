#pragma once
#include <exception>
#include <string>
#include <vector>

#include "platform/reactive/Observable.h"

namespace ReactiveTesting {

using Log = std::vector<std::string>;

inline std::string Text(int v) { return std::to_string(v); }
inline std::string Text(long v) { return std::to_string(v); }
inline std::string Text(const std::string& v) { return v; }
inline std::string Text(Platform::Reactive::Unit) { return "unit"; }
inline std::string Text(const Platform::Reactive::Pair<int>& p) {
    return "(" + std::to_string(p.Previous) + "," + std::to_string(p.Current) + ")";
}

inline std::string MessageOf(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    }
}

// Writes every notice of the streams it records into one log: "1", "C" for completion, "E:<message>"
// for a failure, each behind the prefix given for that subscription.
struct Recorder {
    Log log;

    template <class T>
    Platform::Reactive::DisposablePtr Record(const Platform::Reactive::Observable<T>& source, std::string prefix = "") {
        return source.Subscribe([this, prefix](const T& v) { log.push_back(prefix + Text(v)); },
                                [this, prefix](std::exception_ptr e) { log.push_back(prefix + "E:" + MessageOf(e)); },
                                [this, prefix] { log.push_back(prefix + "C"); });
    }
};

}  // namespace ReactiveTesting
