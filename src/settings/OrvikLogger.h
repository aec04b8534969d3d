#pragma once
#include <functional>
#include <string>

namespace Platform::Core {
class Object;
}

namespace Orvik {

// The per-object logger of the network code: one engine log line per message, coloured per peer,
// written only while network logging is on in the application settings.
class OrvikLogger {
public:
    enum class Level { None = 0, Verbose = 1 };

    OrvikLogger() = default;
    explicit OrvikLogger(const Platform::Core::Object* target) : TargetObject(target) {}

    const Platform::Core::Object* TargetObject = nullptr;
    std::string TypeColor = "#FF8";

    void SetIdentifiedColor(int id);
    void Log(const std::string& text) const;
    void Log(const std::string& text, const Platform::Core::Object* target) const;

    // Where the active level is read from on every call (the application settings install it).
    static void SetLevelSource(std::function<Level()> source);
    static Level CurrentLevel();

private:
    void Write(const std::string& text, const Platform::Core::Object* context) const;
};

}  // namespace Orvik
