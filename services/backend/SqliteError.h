#pragma once
#include <stdexcept>
#include <string>

namespace Orvik::Services::Backend {

// A failure reported by SQLite, with its result code.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int Code() const { return code_; }

private:
    int code_;
};

}  // namespace Orvik::Services::Backend
