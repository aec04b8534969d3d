/*
 * Each typed reader fetches its member through one lookup, checks the JSON type, then the length,
 * count or range, and returns a copy. A missing member comes back as JSON null, which fails the
 * type check like any other wrong type, so no reader needs a separate test for absence. The first
 * problem throws CloudFunctionError with the code "InvalidArgument" and ends the read.
 */
#include "services/backend/functions/FunctionArguments.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {
namespace {

// Static, because Member returns a reference that must stay valid after the lookup has ended.
const nlohmann::json& Null() {
    static const nlohmann::json null;
    return null;
}

}  // namespace

void FunctionArguments::Fail(const std::string& problem) { throw CloudFunctionError("InvalidArgument", problem); }

const nlohmann::json& FunctionArguments::Member(const char* name) const {
    // On a non-object, find simply yields end(), so without this check a list or a number would
    // pass for an object whose members are all missing.
    if (!argument_.is_object()) Fail("the argument must be an object");
    auto it = argument_.find(name);
    return it == argument_.end() ? Null() : *it;
}

std::string FunctionArguments::Text(const char* name, std::size_t maxLength) const {
    const auto& value = Member(name);
    if (!value.is_string()) Fail(std::string(name) + " must be text");
    auto text = value.get<std::string>();
    // The limit counts UTF-8 bytes, not characters: at 128, text made of three-byte characters
    // fits 42 of them (126 bytes).
    if (text.size() > maxLength) Fail(std::string(name) + " is longer than " + std::to_string(maxLength) + " bytes");
    return text;
}

bool FunctionArguments::Bool(const char* name) const {
    const auto& value = Member(name);
    if (!value.is_boolean()) Fail(std::string(name) + " must be true or false");
    return value.get<bool>();
}

std::int32_t FunctionArguments::Int(const char* name) const {
    const auto& value = Member(name);
    // Goes by the stored JSON type, so 3.0 is refused although its value is whole.
    if (!value.is_number_integer()) Fail(std::string(name) + " must be an integer");
    // Read as signed, an unsigned number above the signed range would wrap to a negative one.
    bool inRange = value.is_number_unsigned()
                       ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                       : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                             value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    // 2147483647 passes and 2147483648 fails; on the signed side -2147483648 still passes.
    if (!inRange) Fail(std::string(name) + " is out of range");
    return value.is_number_unsigned() ? static_cast<std::int32_t>(value.get<std::uint64_t>())
                                      : static_cast<std::int32_t>(value.get<std::int64_t>());
}

std::vector<std::string> FunctionArguments::TextList(const char* name, std::size_t maxCount,
                                                     std::size_t maxLength) const {
    const auto& value = Member(name);
    if (!value.is_array()) Fail(std::string(name) + " must be an array");
    // The count is checked before any element is copied, so an oversized list costs no copying.
    if (value.size() > maxCount) Fail(std::string(name) + " has more than " + std::to_string(maxCount) + " entries");
    std::vector<std::string> texts;
    for (const auto& element : value) {
        if (!element.is_string()) Fail(std::string(name) + " must hold texts");
        auto text = element.get<std::string>();
        if (text.size() > maxLength)
            Fail(std::string(name) + " holds a text longer than " + std::to_string(maxLength) + " bytes");
        texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace Orvik::Services::Backend::Functions
