#pragma once
#include <stdexcept>
#include <string>

namespace Platform::Input {

// A script that cannot be read: what is wrong, on which line (0 for the script as a whole) and,
// once known, of which file: "FILE: line N: message".
class InputScriptError : public std::runtime_error {
public:
    InputScriptError(int line, const std::string& message, const std::string& file = {})
        : std::runtime_error(Describe(file, line, message)), line_(line), message_(message) {}
    int line() const { return line_; }
    const std::string& message() const { return message_; }

private:
    static std::string Describe(const std::string& file, int line, const std::string& message) {
        std::string text = file.empty() ? std::string() : file + ": ";
        if (line > 0) text += "line " + std::to_string(line) + ": ";
        return text + message;
    }

    int line_;
    std::string message_;
};

}  // namespace Platform::Input
