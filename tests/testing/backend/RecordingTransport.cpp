/*
 * Picks one operation's requests out of the recorded ones and parses each body, keeping its key
 * order; a body that is not valid JSON throws.
 */
#include "tests/testing/backend/RecordingTransport.h"

namespace Orvik::Testing {

std::vector<nlohmann::ordered_json> RecordingTransport::Bodies(const std::string& operation) const {
    std::vector<nlohmann::ordered_json> bodies;
    for (const auto& request : sent) {
        if (request.operation == operation) bodies.push_back(nlohmann::ordered_json::parse(request.body));
    }
    return bodies;
}

}  // namespace Orvik::Testing
