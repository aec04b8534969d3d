#include "src/settings/OrvikLogger.h"

#include <cstdint>
#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/Object.h"
#include "src/settings/AppSetting.h"

namespace Orvik {
namespace {
const char* const kPalette[] = {"#FF8", "#F8F", "#8FF", "#88F", "#8F8", "#F88"};
}  // namespace

OrvikLogger::Level OrvikLogger::CurrentLevel() {
    // Read on every call, so a change of the settings applies at once. Logging never fails: without
    // readable settings nothing is written.
    try {
        return AppSetting::NetworkLogLevel();
    } catch (const std::exception&) {
        return Level::None;
    }
}

void OrvikLogger::SetIdentifiedColor(int id) { TypeColor = kPalette[static_cast<std::uint32_t>(id) % 6u]; }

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
