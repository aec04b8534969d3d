#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Task.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Tutorial {

class AbstractTutorialStep;

// A script that cannot be used; the message names the source, the member at fault and what is wrong.
class BattleTutorialScriptException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns a battle tutorial script file into the steps of a TutorialScenario.
//
// A script is JSON:
//   { "$type": "BattleTutorialScript",
//     "stage": ["Tutorial.json"],            // stage assets under assets/Stages its object paths are checked against
//     "steps": [ { "type": "SetTaskTutorialStep", "Title": "…", "message": {"table": "…", "entry": "…"} }, … ] }
// Each step names its type by the type's name and sets that type's fields by their names; a field
// left out keeps the type's default. Unknown types and unknown fields are refused.
//
// What a step names outside the script:
// - stage objects (transforms, lock device terminals, trackables, UI objects) by their path of
//   object names from a scene root ("Towers/Tower1/Terminal"); stage paths are checked against the
//   script's stage assets, and every path is found in the loaded scenes when the step runs, so a
//   script is read before its stage is loaded;
// - records (skins, mobs, items) by id or by their asset address ("MasterData/Skin/Aoi_Default.asset");
// - templates (markers, virtual cameras) by address, which must be registered;
// - AI brains and pictures by address (the runtime key), which must be in the catalog;
// - a called sub-script inline: {"type": "CallTutorialStep", "scenario": {"steps": [...]}}.
class BattleTutorialScriptReader {
public:
    using Steps = std::vector<std::shared_ptr<AbstractTutorialStep>>;

    static constexpr std::size_t MaxBytes = 256 * 1024;
    static constexpr int MaxJsonDepth = 24;
    static constexpr std::size_t MaxSteps = 512;        // over the whole script, sub-scripts included
    static constexpr int MaxCallDepth = 4;              // sub-scripts within sub-scripts
    static constexpr std::size_t MaxStringLength = 512;
    static constexpr std::size_t MaxListLength = 16;    // terminals of one step
    static constexpr float MaxSeconds = 3600.0f;        // waits, durations, fades
    static constexpr float MaxSpeed = 100000.0f;        // unlock speeds

    struct Options {
        // Where the objects of called sub-scripts are made (their TutorialScenario components);
        // null: at the root of the active scene.
        Platform::Core::Transform* scenarioParent = nullptr;
    };

    // The steps of the script file at `file` under the assets root ("Tutorials/Battle/Survivor.json").
    // Fails with BattleTutorialScriptException when the file cannot be read, is too large, malformed,
    // names an unknown type, field, record, template, address or stage object, or leaves a bound.
    static Platform::Async::Task<Steps> Load(std::string file, Options options);
    static Platform::Async::Task<Steps> Load(std::string file) { return Load(std::move(file), Options{}); }
    // The same for a script's text; `source` names it in messages.
    static Platform::Async::Task<Steps> Read(std::string text, std::string source, Options options);
};

}  // namespace Orvik::Tutorial
