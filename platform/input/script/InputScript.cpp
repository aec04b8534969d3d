/*
 * Parses a line-based text script into a flat list of steps for simulated input, waits, walks,
 * screenshots and repeats. Parse cuts the text into lines, Words splits a line, and ReadStep takes
 * the words through a LineReader and builds one Step holding ready-made InputEvents. The first
 * problem ends parsing with an InputScriptError that carries the line number, so no partly read
 * script is returned. Load adds the file reading and puts the path into the error.
 */
#include "platform/input/script/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/input/Gamepad.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/script/InputScriptError.h"

namespace Platform::Input {

namespace {

using Type = InputEvent::Type;
using Step = InputScript::Step;

// Folds only the ASCII letters, independent of the locale; other bytes must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// One line's words: split at blanks; a word in double quotes may hold blanks, \" and \\.
// A word that starts with '#' outside quotes starts a comment.
std::vector<std::string> Words(std::string_view line, int number) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        // Reached only at the start of a word, so a#b stays one word.
        if (c == '#') break;
        // Tested before a further word is read, so a line with exactly MaxWords words passes, even
        // with a comment after them.
        if (words.size() == InputScript::MaxWords) throw InputScriptError(number, "too many words");
        std::string word;
        // An empty pair of quotes yields an empty word, which is why the readers further on test
        // for emptiness.
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    // A backslash as the last character has nothing to escape; testing that first
                    // keeps line[i] in bounds.
                    if (i == line.size() || (line[i] != '"' && line[i] != '\\'))
                        throw InputScriptError(number, "only \\\" and \\\\ are escapes");
                    d = line[i++];
                }
                word.push_back(d);
            }
            if (!closed) throw InputScriptError(number, "a quote is not closed");
            // Without this, "a"b would quietly become two words.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t')
                throw InputScriptError(number, "a blank must follow a closing quote");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                if (line[i] == '"') throw InputScriptError(number, "a quote inside a word");
                word.push_back(line[i++]);
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

// Walks through the words of one line from left to right. Each read takes at least one word or
// throws with the line number, so the order of calls in ReadStep is the grammar of the step.
class LineReader {
public:
    LineReader(int number, std::vector<std::string> words) : number_(number), words_(std::move(words)) {}

    [[noreturn]] void Fail(const std::string& message) const { throw InputScriptError(number_, message); }

    bool More() const { return next_ < words_.size(); }
    // The reference points into words_, so it holds only while this reader lives. The parameter
    // names the expected item for the error message.
    const std::string& Word(const char* what) {
        if (!More()) Fail("missing " + std::string(what));
        return words_[next_++];
    }
    // Called after a step is read, so that surplus words are an error and not ignored.
    void End() const {
        if (More()) Fail("unexpected \"" + words_[next_] + "\"");
    }

    std::string Text(const char* what) {
        const std::string& text = Word(what);
        if (text.empty()) Fail(std::string(what) + " is empty");
        if (text.size() > InputScript::MaxTextBytes)
            Fail(std::string(what) + " is longer than " + std::to_string(InputScript::MaxTextBytes) + " bytes");
        return text;
    }

    double Number(const char* what, double low, double high) {
        const std::string& word = Word(what);
        double value = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word has to be consumed, so 1.5x fails. The finite test is needed because
        // from_chars accepts inf and nan.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
            Fail("\"" + word + "\" is not a number (" + what + ")");
        // The limits themselves are allowed.
        if (value < low || value > high)
            Fail(std::string(what) + " " + word + " is outside " + Short(low) + ".." + Short(high));
        return value;
    }

    int Integer(const char* what, int low, int high) {
        const std::string& word = Word(what);
        int value = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // Separates a number that is too large or small from a word that is no number: 99999999999
        // overflows int and is reported as out of range, while 12x falls through to the message
        // below.
        if (error == std::errc::result_out_of_range || (error == std::errc() && end == word.data() + word.size() && (value < low || value > high)))
            Fail(std::string(what) + " " + word + " is outside " + std::to_string(low) + ".." + std::to_string(high));
        if (error != std::errc() || end != word.data() + word.size()) Fail("\"" + word + "\" is not a whole number (" + what + ")");
        return value;
    }

    // "30f" (frames) or "1.5s" (seconds).
    InputScript::Duration Time(const char* what) {
        const std::string& word = Word(what);
        InputScript::Duration time;
        // The last character picks the unit, and the number is parsed from what stands before it.
        const char unit = word.empty() ? '\0' : word.back();
        const char* begin = word.data();
        const char* end = word.data() + word.size() - 1;
        // Two flags keep the two errors apart: 30x is not a time at all, while -5f reads well but
        // is out of range.
        bool read = false, inRange = false;
        if (unit == 'f') {
            time.inFrames = true;
            auto [stop, error] = std::from_chars(begin, end, time.frames);
            read = begin != end && (error == std::errc() || error == std::errc::result_out_of_range) && stop == end;
            inRange = error == std::errc() && time.frames >= 0 && time.frames <= InputScript::MaxFrames;
        } else if (unit == 's') {
            // The fixed format takes no exponent, so parsing 1e3s stops at the e and the word is
            // refused.
            auto [stop, error] = std::from_chars(begin, end, time.seconds, std::chars_format::fixed);
            read = begin != end && (error == std::errc() || error == std::errc::result_out_of_range) && stop == end;
            inRange = error == std::errc() && std::isfinite(time.seconds) && time.seconds >= 0 && time.seconds <= InputScript::MaxSeconds;
        }
        if (!read) Fail("\"" + word + "\" is not a time like 30f or 1.5s (" + what + ")");
        if (!inRange)
            Fail(std::string(what) + " " + word + " is outside 0.." + std::to_string(InputScript::MaxFrames) + "f or 0.." +
                 Short(InputScript::MaxSeconds) + "s");
        return time;
    }

    // "x y" in Screen pixels, or "@object".
    void Position(Step& step, InputEvent& event) {
        // Looks at the next word without taking it, since a coordinate has to be left for Number.
        // An object goes into step.target and leaves event.value as it was; coordinates do the
        // opposite.
        if (More() && !words_[next_].empty() && words_[next_][0] == '@') {
            std::string target = Word("position").substr(1);
            if (target.empty()) Fail("\"@\" names no object");
            if (target.size() > InputScript::MaxTextBytes)
                Fail("the object is longer than " + std::to_string(InputScript::MaxTextBytes) + " bytes");
            step.target = std::move(target);
            return;
        }
        // The range is checked as double before narrowing, so the float cannot overflow.
        const auto x = static_cast<float>(Number("x", -InputScript::MaxCoordinate, InputScript::MaxCoordinate));
        const auto y = static_cast<float>(Number("y", -InputScript::MaxCoordinate, InputScript::MaxCoordinate));
        event.value = {x, y};
    }

    template <class Enum, class NameOf>
    Enum Named(const char* what, NameOf nameOf, std::initializer_list<std::pair<const char*, Enum>> aliases = {}) {
        const std::string& word = Word(what);
        // Aliases go first, then the names that nameOf gives. Both comparisons ignore case.
        for (const auto& [alias, value] : aliases)
            if (SameName(word, alias)) return value;
        // Relies on the enum running from 0 without gaps and ending in Count.
        for (int i = 0; i < static_cast<int>(Enum::Count); ++i)
            if (SameName(word, nameOf(static_cast<Enum>(i)))) return static_cast<Enum>(i);
        Fail("unknown " + std::string(what) + " \"" + word + "\"");
    }

private:
    // Stream output drops trailing zeros, so a limit of 1 appears as 1 and not as 1.000000.
    static std::string Short(double value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }

    int number_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

InputEvent Event(Type type) {
    InputEvent event;
    event.type = type;
    return event;
}

// Which of down, up, press (and others) a device step names.
int Choice(LineReader& in, const char* device, std::initializer_list<const char*> choices) {
    // Returns the position of the word in the list, so callers depend on the order in which they
    // pass the choices. Unlike Named, the match is case-sensitive.
    const std::string& word = in.Word("action");
    int index = 0;
    for (const char* choice : choices) {
        if (word == choice) return index;
        ++index;
    }
    std::string list;
    index = 0;
    // The index is 0 for the first entry only, which therefore gets no comma: "down, up, press".
    for (const char* choice : choices) list += (index++ ? ", " : "") + std::string(choice);
    in.Fail("\"" + std::string(device) + "\" takes " + list + ", not \"" + word + "\"");
}

Key ReadKey(LineReader& in) { return in.Named<Key>("key", Keyboard::KeyPath); }

MouseButton ReadMouseButton(LineReader& in) {
    // The aliases let a script say left as well as leftButton.
    return in.Named<MouseButton>("mouse button", Mouse::ButtonPath,
                                 {{"left", MouseButton::Left}, {"right", MouseButton::Right}, {"middle", MouseButton::Middle}});
}

GamepadButton ReadPadButton(LineReader& in) { return in.Named<GamepadButton>("gamepad button", Gamepad::ButtonPath); }

// Down and up of one control, in that order.
void Press(Step& step, InputEvent down, Type upType) {
    // The release is a copy of the press, so it keeps the same finger, key or position and differs
    // in type alone.
    InputEvent up = down;
    up.type = upType;
    step.events.push_back(down);
    step.events.push_back(up);
}

// What a wait or a repeat looks for: "scene NAME", "log TEXT" or "object NAME" (an "@" before it
// is allowed).
Step::Kind ReadCondition(LineReader& in, const std::string& what, std::string& text) {
    // Any word other than scene and log counts as object, so callers check the word before
    // calling.
    const Step::Kind kind = what == "scene" ? Step::Kind::WaitScene : what == "log" ? Step::Kind::WaitLog : Step::Kind::WaitObject;
    text = in.Text(what == "scene" ? "scene" : what == "log" ? "log text" : "object");
    if (kind == Step::Kind::WaitObject && text[0] == '@') text.erase(0, 1);
    // Text has refused an empty word already; this catches a lone "@", which is empty once the
    // sign is removed.
    if (text.empty()) in.Fail("object is empty");
    return kind;
}

// Reads one step, choosing by its first word. Device steps fill step.events, while the others set
// step.kind and the fields that go with it. The checks at the end apply to all of them.
Step ReadStep(LineReader& in, int number) {
    Step step;
    step.line = number;
    std::string verb = in.Word("step");
    if (verb == "try") {
        // "try" is a prefix: it sets the flag, and the next word becomes the verb. Whether that
        // step may be tried at all is decided at the end, once its kind and target are known.
        step.optional = true;
        verb = in.Word("step to try");
    }
    if (verb == "wait") {
        const std::string& what = in.Word("what to wait for");
        if (what == "scene" || what == "log" || what == "object") {
            step.kind = ReadCondition(in, what, step.text);
            // The default holds unless a further word follows, which then replaces the whole
            // duration.
            step.time.seconds = InputScript::DefaultTimeoutSeconds;
            if (in.More()) step.time = in.Time("time-out");
        } else {
            step.kind = Step::Kind::Pause;
            // In "wait 30f" the time was already taken as the word to wait for, so a second reader
            // over just that word parses it. It gets the same line number to keep errors right.
            LineReader again(number, {what});
            step.time = again.Time("pause");
        }
    } else if (verb == "tap") {
        InputEvent down = Event(Type::TouchDown);
        in.Position(step, down);
        // The position must be read before this call, as the release copies it from the press.
        Press(step, down, Type::TouchUp);
    } else if (verb == "touch") {
        const int action = Choice(in, "touch", {"down", "move", "up", "cancel"});
        // The numbers are positions in the list given to Choice above: 0 down, 1 move, 2 up, 3
        // cancel.
        InputEvent event = Event(action == 0 ? Type::TouchDown : action == 1 ? Type::TouchMove : action == 2 ? Type::TouchUp : Type::TouchCancel);
        event.touchId = in.Integer("finger", 0, InputScript::MaxTouchId);
        // A cancel takes no position; one written after it is refused as an unexpected word.
        if (action != 3) in.Position(step, event);
        step.events.push_back(event);
    } else if (verb == "key") {
        const int action = Choice(in, "key", {"down", "up", "press"});
        // A press starts out as a down event, and Press adds the matching up.
        InputEvent event = Event(action == 1 ? Type::KeyUp : Type::KeyDown);
        event.key = ReadKey(in);
        if (action == 2)
            Press(step, event, Type::KeyUp);
        else
            step.events.push_back(event);
    } else if (verb == "mouse") {
        const int action = Choice(in, "mouse", {"move", "down", "up", "click", "scroll"});
        if (action == 0) {
            InputEvent move = Event(Type::MouseMove);
            in.Position(step, move);
            step.events.push_back(move);
        } else if (action == 4) {
            InputEvent scroll = Event(Type::MouseScroll);
            const auto dx = static_cast<float>(in.Number("scroll x", -InputScript::MaxCoordinate, InputScript::MaxCoordinate));
            const auto dy = static_cast<float>(in.Number("scroll y", -InputScript::MaxCoordinate, InputScript::MaxCoordinate));
            scroll.value = {dx, dy};
            step.events.push_back(scroll);
        } else {
            // Covers down, up and click; a click begins as a down event.
            InputEvent button = Event(action == 2 ? Type::MouseButtonUp : Type::MouseButtonDown);
            button.mouseButton = ReadMouseButton(in);
            if (action == 3) {
                // A click becomes three events in the order move, down, up, so the pointer is in
                // place before the button goes down. The script names the button first and the
                // position after it.
                InputEvent move = Event(Type::MouseMove);
                in.Position(step, move);
                step.events.push_back(move);
                Press(step, button, Type::MouseButtonUp);
            } else {
                step.events.push_back(button);
            }
        }
    } else if (verb == "pad") {
        const int action = Choice(in, "pad", {"down", "up", "press"});
        InputEvent event = Event(action == 1 ? Type::GamepadButtonUp : Type::GamepadButtonDown);
        event.gamepadButton = ReadPadButton(in);
        if (action == 2)
            Press(step, event, Type::GamepadButtonUp);
        else
            step.events.push_back(event);
    } else if (verb == "stick") {
        InputEvent event = Event(Type::GamepadStickMove);
        event.stick = Choice(in, "stick", {"left", "right"}) == 0 ? GamepadStick::Left : GamepadStick::Right;
        // A value beyond -1..1 is an error here and is not clamped.
        const auto x = static_cast<float>(in.Number("stick x", -1, 1));
        const auto y = static_cast<float>(in.Number("stick y", -1, 1));
        event.value = {x, y};
        step.events.push_back(event);
    } else if (verb == "walk") {
        // Steers the left stick toward a world object until the player's character reaches it.
        Choice(in, "walk", {"to"});
        step.kind = Step::Kind::Walk;
        step.text = in.Text("object");
        // The "@" is optional; Text guarantees at least one character, so looking at the first is
        // valid.
        if (step.text[0] == '@') step.text.erase(0, 1);
        if (step.text.empty()) in.Fail("object is empty");
        step.time.seconds = InputScript::DefaultTimeoutSeconds;
        if (in.More()) step.time = in.Time("time-out");
    } else if (verb == "screenshot") {
        step.kind = Step::Kind::Screenshot;
        step.text = in.Text("file");
    } else if (verb == "repeat") {
        step.kind = Step::Kind::Repeat;
        step.rounds = in.Integer("rounds", 1, InputScript::MaxRepeats);
        if (in.More()) {
            // The only word allowed after the count is "until"; the returned index is of no
            // interest.
            Choice(in, "repeat ROUNDS", {"until"});
            const std::string what = in.Word("what to repeat until");
            // Checked here because ReadCondition would take an unknown word for an object.
            if (what != "scene" && what != "log" && what != "object")
                in.Fail("a repeat goes on until a scene, log or object, not \"" + what + "\"");
            // The kind of the condition goes into until, as kind itself already says Repeat; its
            // text shares step.text.
            step.until = ReadCondition(in, what, step.text);
        }
    } else if (verb == "end") {
        step.kind = Step::Kind::EndRepeat;
    } else if (verb == "quit") {
        step.kind = Step::Kind::Quit;
        if (in.More()) step.exitCode = in.Integer("exit code", 0, InputScript::MaxExitCode);
    } else {
        in.Fail("unknown step \"" + verb + "\"");
    }
    // Runs for every verb, so "quit 0 now" fails on the word now.
    in.End();
    // For a repeat, an until of Kind::Input means that it has no condition and simply counts its
    // rounds.
    const bool waitsForSomething = step.kind == Step::Kind::WaitScene || step.kind == Step::Kind::WaitLog ||
                                   step.kind == Step::Kind::WaitObject || step.kind == Step::Kind::Walk ||
                                   (step.kind == Step::Kind::Repeat && step.until != Step::Kind::Input);
    // So "try tap @Shop" is accepted, while "try tap 10 20" and "try wait 30f" are refused:
    // neither waits for a condition or names an object.
    if (step.optional && !waitsForSomething && step.target.empty())
        in.Fail("only a wait for something or a step at an object can be tried");
    return step;
}

}  // namespace

std::string InputScript::Duration::ToString() const {
    if (inFrames) return std::to_string(frames) + " frames";
    std::ostringstream out;
    out << seconds << " s";
    return out.str();
}

InputScript InputScript::Parse(std::string_view text) {
    if (text.size() > MaxBytes) throw InputScriptError(0, "the script is larger than " + std::to_string(MaxBytes / 1024) + " KiB");
    InputScript script;
    // Index in steps_ of the repeat still waiting for its end. An index stays valid when the
    // vector grows, which a pointer would not.
    std::optional<std::size_t> open;
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find('\n', start);
        // The last line may lack a newline; start then moves past the size and ends the loop.
        if (stop == std::string_view::npos) stop = text.size();
        std::string_view line = text.substr(start, stop - start);
        start = stop + 1;
        // Blank and comment lines count too, so that the numbers match what an editor shows.
        if (++number > MaxLines) throw InputScriptError(number, "the script has more than " + std::to_string(MaxLines) + " lines");
        // Accepts Windows line ends; it has to come before the control character check, which
        // would refuse the carriage return.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() > MaxLineBytes)
            throw InputScriptError(number, "the line is longer than " + std::to_string(MaxLineBytes) + " bytes");
        // The cast matters where char is signed: bytes of UTF-8 text would be negative there and
        // count as below 0x20.
        for (char c : line)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
                throw InputScriptError(number, "a control character");
        auto words = Words(line, number);
        if (words.empty()) continue;
        if (script.steps_.size() == MaxSteps)
            throw InputScriptError(number, "the script has more than " + std::to_string(MaxSteps) + " steps");
        LineReader in(number, std::move(words));
        Step step = ReadStep(in, number);
        // A repeat's block is flat: its end is the next "end".
        if (step.kind == Step::Kind::Repeat && open)
            throw InputScriptError(number, "a repeat inside a repeat (line " + std::to_string(script.steps_[*open].line) + ")");
        if (step.kind == Step::Kind::EndRepeat) {
            if (!open) throw InputScriptError(number, "an end without a repeat");
            // Links both ends of the block by index, so either leads to the other. With a repeat
            // at 0, a tap at 1 and the end at 2, step 2 gets partner 0 and step 0 gets partner 2.
            step.partner = *open;
            // The end is not in the list yet, so the current size is the index it is about to get.
            script.steps_[*open].partner = script.steps_.size();
            open.reset();
        }
        // Must come before the push, while the size still equals the index of this step.
        if (step.kind == Step::Kind::Repeat) open = script.steps_.size();
        script.steps_.push_back(std::move(step));
    }
    // Reports the line of the repeat, as the end of the text would not show which block is open.
    if (open) throw InputScriptError(script.steps_[*open].line, "the repeat has no end");
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputScriptError(0, "cannot be read", path);
    // One byte more than allowed: an oversized file fills the buffer and fails the size check in
    // Parse, without being read in full.
    std::string text(MaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Only bad counts as failure. A file shorter than the buffer sets the fail and end-of-file
    // bits in normal use.
    if (in.bad()) throw InputScriptError(0, "cannot be read", path);
    text.resize(static_cast<std::size_t>(in.gcount()));
    try {
        return Parse(text);
    } catch (const InputScriptError& e) {
        // Parse knows no file name, so the error is thrown again with the same line and message
        // plus the path.
        throw InputScriptError(e.line(), e.message(), path);
    }
}

// Gives 0 when the script takes no screenshot, which cannot be mistaken for a line because
// numbering starts at 1.
int InputScript::FirstScreenshotLine() const {
    for (const auto& step : steps_)
        if (step.kind == Step::Kind::Screenshot) return step.line;
    return 0;
}

}  // namespace Platform::Input
