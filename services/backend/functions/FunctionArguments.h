#pragma once
#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Orvik::Services::Backend::Functions {

// Reads a function's argument object. A member of the wrong form fails the call as an execution
// error ("InvalidArgument"): the client never sends one, so it is a fault rather than a refusal.
class FunctionArguments {
public:
    explicit FunctionArguments(const nlohmann::json& argument) : argument_(argument) {}

    const nlohmann::json& Raw() const { return argument_; }
    std::string Text(const char* name, std::size_t maxLength = 128) const;
    bool Bool(const char* name) const;
    std::int32_t Int(const char* name) const;
    std::vector<std::string> TextList(const char* name, std::size_t maxCount, std::size_t maxLength = 128) const;
    const nlohmann::json& Member(const char* name) const;

    // A shared-model record (or list of them) in the member; enumerations by name or number.
    template <class T>
    T Record(const char* name) const;

    [[noreturn]] static void Fail(const std::string& problem);

private:
    const nlohmann::json& argument_;
};

}  // namespace Orvik::Services::Backend::Functions

#include "src/data/Json.h"

namespace Orvik::Services::Backend::Functions {

template <class T>
T FunctionArguments::Record(const char* name) const {
    try {
        return Json::Read<T>(Member(name), {.lenient = true});
    } catch (const Json::ReadError& e) {
        Fail(std::string(name) + ": " + e.what());
    }
}

}  // namespace Orvik::Services::Backend::Functions
