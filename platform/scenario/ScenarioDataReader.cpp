/*
 * Turns scenario text into ScenarioData, or throws a ScenarioFormatError with the path of the
 * member that broke a rule. Parse checks size and nesting, then a one-use pass walks document,
 * labels, pages and commands, checking each level before it reads further. Jump targets are
 * gathered on the way and checked last, when the label names are all known. EnsureRegistered ties
 * Parse to an asset type, so assets of that type go through the same checks.
 */
#include "platform/scenario/ScenarioDataReader.h"

#include <cmath>
#include <initializer_list>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetTypeRegistry.h"
#include "platform/core/JsonText.h"

namespace Platform::Scenario {

namespace {

using Json = nlohmann::json;
using Kind = ScenarioCommand::Kind;

// Valid data nests seven deep: document, labels, label, pages, page, commands, command.
constexpr int kMaxJsonDepth = 8;

// Ties a command's name in the text to its kind and to the members it may have besides "command".
// The table only permits members; ReadCommand's switch decides which are required, so a new
// command needs a row here and a case there.
struct CommandForm {
    const char* name;
    Kind kind;
    std::initializer_list<const char*> members;
};

const CommandForm kCommandForms[] = {
    {"Text", Kind::Text, {"speaker", "text"}},
    {"Background", Kind::Background, {"file"}},
    {"Character", Kind::Character, {"file"}},
    {"Bgm", Kind::Bgm, {"file"}},
    {"Se", Kind::Se, {"file"}},
    {"Wait", Kind::Wait, {"seconds"}},
    {"Jump", Kind::Jump, {"label"}},
    {"End", Kind::End, {}},
};

// An error about the whole text has no path, and its message then stands without a leading colon.
std::string Message(const std::string& path, const std::string& message) { return path.empty() ? message : path + ": " + message; }

// Good for one document: the command count and the jumps gather over the whole read and are not
// reset.
class ScenarioReaderPass {
public:
    std::shared_ptr<ScenarioData> Read(const Json& document) {
        if (!document.is_object()) Fail("", "scenario data is a JSON object");
        Members(document, "", {"title", "startLabel", "labels"});
        auto data = std::make_shared<ScenarioData>();
        if (auto it = document.find("title"); it != document.end()) data->title = String(*it, "title", ScenarioDataReader::kMaxNameLength, false);
        auto labels = document.find("labels");
        if (labels == document.end()) Fail("labels", "missing member");
        // This also refuses an empty list, which is what makes labels.front() below valid.
        List(*labels, "labels", ScenarioDataReader::kMaxLabels);
        std::set<std::string> names;
        for (std::size_t i = 0; i < labels->size(); ++i) {
            const std::string path = "labels[" + std::to_string(i) + "]";
            data->labels.push_back(ReadLabel((*labels)[i], path));
            // The label is already stored when its name is tested, which does no harm since Fail
            // throws and the data is dropped. The path reported is that of the later label.
            if (!names.insert(data->labels.back().name).second) Fail(path + ".name", "label \"" + data->labels.back().name + "\" appears twice");
        }
        if (auto it = document.find("startLabel"); it != document.end()) {
            data->startLabel = String(*it, "startLabel", ScenarioDataReader::kMaxNameLength, true);
            if (!names.contains(data->startLabel)) Fail("startLabel", "no label \"" + data->startLabel + "\"");
        } else {
            data->startLabel = data->labels.front().name;
        }
        // A Jump may name a label further down, so targets can't be checked while reading. The
        // stored path lets the error still point at the Jump.
        for (const auto& [path, target] : jumps_)
            if (!names.contains(target)) Fail(path, "no label \"" + target + "\"");
        return data;
    }

private:
    [[noreturn]] static void Fail(const std::string& path, const std::string& message) { throw ScenarioFormatError(path, message); }

    // So "labels[0]" and "name" give "labels[0].name", while at the top level the member stands
    // alone.
    static std::string Join(const std::string& path, const std::string& member) { return path.empty() ? member : path + "." + member; }

    // Refusing unknown keys means a misspelt optional member, such as "titel", is reported instead
    // of being silently left out.
    static void Members(const Json& object, const std::string& path, std::initializer_list<const char*> allowed) {
        for (const auto& [key, value] : object.items()) {
            (void)value;
            bool known = false;
            for (const char* name : allowed) known = known || key == name;
            if (!known) Fail(Join(path, key), "unknown member \"" + key + "\"");
        }
    }

    // The limit is inclusive: a list of exactly max entries passes.
    static void List(const Json& value, const std::string& path, std::size_t max) {
        if (!value.is_array()) Fail(path, "a list");
        if (value.empty()) Fail(path, "an empty list");
        if (value.size() > max) Fail(path, "more than " + std::to_string(max) + " entries");
    }

    // The limit counts bytes of UTF-8, not characters, so a kanji of three bytes uses up three.
    // The required flag is only about emptiness; an absent member is caught by Required or skipped
    // by the caller.
    static std::string String(const Json& value, const std::string& path, std::size_t max, bool required) {
        if (!value.is_string()) Fail(path, "a string");
        const auto& text = value.get_ref<const std::string&>();
        if (required && text.empty()) Fail(path, "empty");
        if (text.size() > max) Fail(path, "longer than " + std::to_string(max) + " bytes");
        return text;
    }

    // The reference points into the object, so it is good only while the document lives unchanged.
    static const Json& Required(const Json& object, const std::string& path, const char* member) {
        auto it = object.find(member);
        if (it == object.end()) Fail(Join(path, member), "missing member");
        return *it;
    }

    ScenarioLabel ReadLabel(const Json& json, const std::string& path) {
        if (!json.is_object()) Fail(path, "a label is an object");
        Members(json, path, {"name", "pages"});
        ScenarioLabel label;
        label.name = String(Required(json, path, "name"), Join(path, "name"), ScenarioDataReader::kMaxNameLength, true);
        const auto& pages = Required(json, path, "pages");
        List(pages, Join(path, "pages"), ScenarioDataReader::kMaxPagesPerLabel);
        for (std::size_t i = 0; i < pages.size(); ++i)
            label.pages.push_back(ReadPage(pages[i], Join(path, "pages[" + std::to_string(i) + "]")));
        return label;
    }

    ScenarioPage ReadPage(const Json& json, const std::string& path) {
        if (!json.is_object()) Fail(path, "a page is an object");
        Members(json, path, {"commands"});
        const auto& commands = Required(json, path, "commands");
        List(commands, Join(path, "commands"), ScenarioDataReader::kMaxCommandsPerPage);
        ScenarioPage page;
        bool text = false;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const std::string at = Join(path, "commands[" + std::to_string(i) + "]");
            // Counted across all labels and before the command is read, so the total stays capped
            // even when each page keeps within its own limit.
            if (++commandCount_ > ScenarioDataReader::kMaxCommands)
                Fail(at, "more than " + std::to_string(ScenarioDataReader::kMaxCommands) + " commands in the data");
            page.commands.push_back(ReadCommand(commands[i], at));
            const Kind kind = page.commands.back().kind;
            if (kind == Kind::Text) {
                if (text) Fail(at, "a page shows one Text");
                text = true;
            }
            // Either may stand only in last place: in a page of three commands, i must be 2. A
            // page may also end without them.
            if ((kind == Kind::Jump || kind == Kind::End) && i + 1 != commands.size()) Fail(at, "Jump and End close their page");
        }
        return page;
    }

    ScenarioCommand ReadCommand(const Json& json, const std::string& path) {
        if (!json.is_object()) Fail(path, "a command is an object");
        const std::string name = String(Required(json, path, "command"), Join(path, "command"), ScenarioDataReader::kMaxNameLength, true);
        const CommandForm* form = nullptr;
        for (const auto& candidate : kCommandForms)
            if (name == candidate.name) form = &candidate;
        if (!form) Fail(Join(path, "command"), "unknown command \"" + name + "\"");
        // Works like Members, but the allowed names come from the command's own form and the error
        // names the command. A "file" on a Wait is refused here.
        for (const auto& [key, value] : json.items()) {
            (void)value;
            bool known = key == "command";
            for (const char* member : form->members) known = known || key == member;
            if (!known) Fail(Join(path, key), "unknown member \"" + key + "\" of " + name);
        }
        ScenarioCommand command;
        command.kind = form->kind;
        switch (form->kind) {
            case Kind::Text:
                // Optional: an absent speaker and an empty one both leave the field empty.
                if (auto it = json.find("speaker"); it != json.end())
                    command.speaker = String(*it, Join(path, "speaker"), ScenarioDataReader::kMaxNameLength, false);
                command.text = String(Required(json, path, "text"), Join(path, "text"), ScenarioDataReader::kMaxMessageLength, true);
                break;
            case Kind::Background:
            case Kind::Character:
            case Kind::Bgm:
            case Kind::Se:
                command.file = String(Required(json, path, "file"), Join(path, "file"), ScenarioDataReader::kMaxFileNameLength, true);
                break;
            case Kind::Wait: {
                const auto& seconds = Required(json, path, "seconds");
                // Whole numbers pass too, so 2 and 2.5 are both read as a double. Both ends of the
                // range below are allowed, and a Wait of 0 is valid.
                if (!seconds.is_number()) Fail(Join(path, "seconds"), "a number");
                command.seconds = seconds.get<double>();
                if (!std::isfinite(command.seconds) || command.seconds < 0 || command.seconds > ScenarioDataReader::kMaxWaitSeconds)
                    Fail(Join(path, "seconds"), "outside 0.." + std::to_string(static_cast<int>(ScenarioDataReader::kMaxWaitSeconds)));
                break;
            }
            case Kind::Jump:
                command.label = String(Required(json, path, "label"), Join(path, "label"), ScenarioDataReader::kMaxNameLength, true);
                jumps_.emplace_back(Join(path, "label"), command.label);
                break;
            case Kind::End: break;
        }
        return command;
    }

    std::size_t commandCount_ = 0;
    // Path and target of each Jump, in reading order, so the first bad one is the one reported.
    std::vector<std::pair<std::string, std::string>> jumps_;
};

}  // namespace

// The base is built before path_, so Message still reads the whole path before it is moved away.
ScenarioFormatError::ScenarioFormatError(std::string path, const std::string& message)
    : std::invalid_argument(Message(path, message)), path_(std::move(path)) {}

std::shared_ptr<ScenarioData> ScenarioDataReader::Parse(std::string_view text) {
    // Tested before parsing, so an oversized text is turned away without the cost of building its
    // JSON.
    if (text.size() > kMaxTextBytes)
        throw ScenarioFormatError("", "scenario text of " + std::to_string(text.size()) + " bytes is over " + std::to_string(kMaxTextBytes));
    Json document;
    std::string error;
    const auto problem = Platform::Core::JsonText::Parse(text, kMaxJsonDepth, document, &error);
    if (problem == Platform::Core::JsonText::Problem::TooDeep) throw ScenarioFormatError("", "scenario text is nested too deep");
    if (problem != Platform::Core::JsonText::Problem::None) throw ScenarioFormatError("", "malformed scenario text: " + error);
    // The first broken rule throws out of the pass, so a caller gets complete data or none.
    return ScenarioReaderPass().Read(document);
}

// The static local makes the registration run once however often this is called, also when threads
// call it together. Were it to throw, the next call would try again.
void ScenarioDataReader::EnsureRegistered() {
    static const bool registered = [] {
        Platform::Assets::AssetTypeRegistry::Register("ScenarioData", [](const Platform::Assets::AssetSource& source) {
            std::shared_ptr<ScenarioData> data;
            try {
                data = Parse(source.text);
            } catch (const ScenarioFormatError& e) {
                throw ScenarioFormatError(e.Path(), source.address + ": " + e.what());
            }
            data->SetName(source.address);
            return std::static_pointer_cast<Platform::Core::Object>(data);
        });
        return true;
    }();
    (void)registered;
}

}  // namespace Platform::Scenario
