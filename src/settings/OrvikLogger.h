#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "src/data/Enum.h"

namespace Platform::Core {
class Object;
}

namespace Orvik {

// The per-object logger of the network code: one engine log line per message, coloured per peer,
// written only while the application settings' network log level is Verbose.
class OrvikLogger {
public:
    enum class Level : std::int32_t { None = 0, Verbose = 1 };

    OrvikLogger() = default;
    explicit OrvikLogger(const Platform::Core::Object* target) : TargetObject(target) {}

    const Platform::Core::Object* TargetObject = nullptr;
    std::string TypeColor = "#FF8";

    void SetIdentifiedColor(int id);
    void Log(const std::string& text) const;
    void Log(const std::string& text, const Platform::Core::Object* target) const;

    // AppSetting::NetworkLogLevel(), or None when the settings cannot be read.
    static Level CurrentLevel();

private:
    void Write(const std::string& text, const Platform::Core::Object* context) const;
};

constexpr auto EnumEntries(OrvikLogger::Level) {
    using enum OrvikLogger::Level;
    return std::to_array<EnumEntry<OrvikLogger::Level>>({{None, "None"}, {Verbose, "Verbose"}});
}

}  // namespace Orvik
