#include "services/http/JsonBody.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Orvik::Services::Http {
namespace {

struct TooDeep : std::runtime_error {
    TooDeep() : std::runtime_error("too deep") {}
};

}  // namespace

JsonBody::Problem JsonBody::Parse(std::string_view text, int maxDepth, nlohmann::json& out) {
    using nlohmann::json;
    if (text.empty()) {
        out = json::object();
        return Problem::None;
    }
    try {
        // The callback's depth for an opening bracket counts the containers around it, so the
        // container opened there is level depth + 1; scalars add no level.
        out = json::parse(text, [maxDepth](int depth, json::parse_event_t event, json&) {
            bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
            if (opens && depth >= maxDepth) throw TooDeep();
            return true;
        }, false);
    } catch (const TooDeep&) {
        return Problem::TooDeep;
    }
    if (out.is_discarded()) return Problem::NotJson;
    if (!out.is_object()) return Problem::NotObject;
    return Problem::None;
}

const char* JsonBody::Describe(Problem problem) {
    switch (problem) {
        case Problem::None: return "";
        case Problem::NotJson: return "The body is not valid JSON";
        case Problem::TooDeep: return "The body is nested too deeply";
        case Problem::NotObject: return "The body must be a JSON object";
    }
    return "";
}

}  // namespace Orvik::Services::Http
