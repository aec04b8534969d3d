#include "src/utils/OrvikLogger.h"

#include <cstdint>

#include "platform/core/Debug.h"
#include "platform/core/Object.h"

namespace Orvik {
namespace {
const char* const kPalette[] = {"#FF8", "#F8F", "#8FF", "#88F", "#8F8", "#F88"};

std::function<OrvikLogger::Level()>& LevelSource() {
    static std::function<OrvikLogger::Level()> source;
    return source;
}
}  // namespace

void OrvikLogger::SetIdentifiedColor(int id) {
    TypeColor = kPalette[static_cast<std::uint32_t>(id) % 6u];
}

void OrvikLogger::SetLevelSource(std::function<Level()> source) { LevelSource() = std::move(source); }

OrvikLogger::Level OrvikLogger::CurrentLevel() {
    auto& source = LevelSource();
    return source ? source() : Level::None;
}

void OrvikLogger::Log(const std::string& text) const { Log(text, TargetObject); }

void OrvikLogger::Log(const std::string& text, const Platform::Core::Object* target) const {
    if (CurrentLevel() != Level::Verbose) return;
    Write(text, target);
}

void OrvikLogger::Write(const std::string& text, const Platform::Core::Object* context) const {
    std::string typeName = TargetObject ? TargetObject->GetTypeName() : "null";
    Platform::Core::Debug::Log("<color='" + TypeColor + "'>" + typeName + "</color> " + text, context);
}

}  // namespace Orvik
