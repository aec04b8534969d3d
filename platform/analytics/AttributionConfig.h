#pragma once
#include <string>

namespace Platform::Analytics {

// Which side of the attribution service receives the events: test traffic or the live funnel.
enum class AttributionEnvironment { Sandbox, Production };

// What the attribution client starts with.
struct AttributionConfig {
    AttributionConfig() = default;
    AttributionConfig(std::string appToken, AttributionEnvironment environment)
        : AppToken(std::move(appToken)), Environment(environment) {}

    std::string AppToken;  // 12 lowercase letters and digits, issued by the service
    AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
};

}  // namespace Platform::Analytics
