/*
 * Stores callback parameters in a list searched from the front, so they keep the order in which
 * their keys first arrived.
 */
#include "platform/analytics/AttributionEvent.h"

namespace Platform::Analytics {

void AttributionEvent::AddCallbackParameter(const std::string& key, const std::string& value) {
    for (auto& [existing, stored] : parameters_) {
        if (existing == key) {
            stored = value;
            return;
        }
    }
    parameters_.emplace_back(key, value);
}

}  // namespace Platform::Analytics
