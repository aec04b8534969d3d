#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace Orvik::Services::Http {

// Reads a request body that must be a JSON object (an empty body is {}). More than `maxDepth`
// nested objects and arrays (the body's own object is level 1) are refused while parsing, so nothing later walks a value deep enough to exhaust the
// stack.
class JsonBody {
public:
    enum class Problem { None, NotJson, TooDeep, NotObject };

    static Problem Parse(std::string_view text, int maxDepth, nlohmann::json& out);
    // "The body is not valid JSON", "The body is nested too deeply", "The body must be a JSON object".
    static const char* Describe(Problem problem);
};

}  // namespace Orvik::Services::Http
