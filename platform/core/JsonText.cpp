#include "platform/core/JsonText.h"

#include <nlohmann/json.hpp>

namespace Platform::Core {

JsonText::Problem JsonText::Parse(std::string_view text, int maxDepth, nlohmann::json& out, std::string* error) {
    using json = nlohmann::json;
    struct TooDeep {};
    try {
        // The depth given is that of the enclosing containers; a new one adds a level.
        out = json::parse(text, [maxDepth](int depth, json::parse_event_t event, json&) {
            if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) && depth >= maxDepth)
                throw TooDeep{};
            return true;
        });
        return Problem::None;
    } catch (const TooDeep&) {
        out = json();
        return Problem::TooDeep;
    } catch (const json::exception& e) {
        out = json();
        if (error) *error = e.what();
        return Problem::Malformed;
    }
}

}  // namespace Platform::Core
