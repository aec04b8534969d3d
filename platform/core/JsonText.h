#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Platform::Core {

// JSON text read with its nesting bounded while it is parsed, so nothing later walks or writes a
// value deep enough to exhaust the stack.
class JsonText {
public:
    enum class Problem { None, Malformed, TooDeep };
    // `out` is null after a problem; `error` (when given) gets the parser's message for malformed text.
    static Problem Parse(std::string_view text, int maxDepth, nlohmann::json& out, std::string* error = nullptr);
};

}  // namespace Platform::Core
