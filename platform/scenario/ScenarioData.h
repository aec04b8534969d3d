#pragma once
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace Platform::Scenario {

// One command of a page.
struct ScenarioCommand {
    enum class Kind { Text, Background, Character, Bgm, Se, Wait, Jump, End };

    Kind kind = Kind::End;
    std::string speaker;  // Text
    std::string text;     // Text
    std::string file;     // Background, Character (a texture), Bgm, Se (a sound)
    double seconds = 0;   // Wait
    std::string label;    // Jump
};

// What one tap shows: its commands run in order, then the page waits when it showed a text.
struct ScenarioPage {
    std::vector<ScenarioCommand> commands;
};

struct ScenarioLabel {
    std::string name;
    std::vector<ScenarioPage> pages;
};

// Compiled scenario data (catalog type "ScenarioData"): labelled lists of pages, read by
// ScenarioDataReader. Every Jump names a label the data holds.
class ScenarioData : public Platform::Core::Object {
public:
    std::string title;
    std::string startLabel;  // the first label when the data names none
    std::vector<ScenarioLabel> labels;

    // Null when absent.
    const ScenarioLabel* FindLabel(const std::string& name) const;
};

}  // namespace Platform::Scenario
