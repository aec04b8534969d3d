/*
 * Checks that ScenarioDataReader turns JSON text into labels, pages and commands, and that it
 * refuses bad text with a ScenarioFormatError. The error carries the path of the member at fault,
 * such as labels[0].pages[0].commands[1], so that a writer can find the mistake in a long script.
 * One test reads a scenario using each command the reader is shown to accept, one goes through a
 * table of malformed texts, and the last one goes just past the size limits.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/scenario/ScenarioDataReader.h"

namespace {

using Platform::Scenario::ScenarioCommand;
using Platform::Scenario::ScenarioDataReader;
using Platform::Scenario::ScenarioFormatError;

TEST(ScenarioDataReaderTest, ReadsLabelsPagesAndEveryCommand) {
    auto data = ScenarioDataReader::Parse(R"({"title": "T", "labels": [
      {"name": "A", "pages": [
        {"commands": [{"command": "Background", "file": "bg.png"}, {"command": "Character", "file": "c.png"},
                      {"command": "Bgm", "file": "m"}, {"command": "Se", "file": "s"},
                      {"command": "Wait", "seconds": 0.5}, {"command": "Text", "speaker": "X", "text": "hello"}]},
        {"commands": [{"command": "Jump", "label": "B"}]}]},
      {"name": "B", "pages": [{"commands": [{"command": "Text", "text": "bye"}, {"command": "End"}]}]}]})");
    EXPECT_EQ(data->title, "T");
    EXPECT_EQ(data->startLabel, "A");  // the first, when none is named
    ASSERT_EQ(data->labels.size(), 2u);
    const auto& first = data->labels[0].pages[0].commands;
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[0].kind, ScenarioCommand::Kind::Background);
    EXPECT_EQ(first[0].file, "bg.png");
    EXPECT_DOUBLE_EQ(first[4].seconds, 0.5);
    EXPECT_EQ(first[5].speaker, "X");
    EXPECT_EQ(first[5].text, "hello");
    // Jump names its target in label. B is defined after the page that jumps to it, so targets can
    // only be checked once the labels have been read.
    EXPECT_EQ(data->labels[0].pages[1].commands[0].label, "B");
    EXPECT_EQ(data->FindLabel("B")->pages[0].commands[1].kind, ScenarioCommand::Kind::End);
    // An unknown label gives null, so callers must check the result before using it.
    EXPECT_EQ(data->FindLabel("C"), nullptr);
}

// Each malformed text is refused with the path of the member at fault.
TEST(ScenarioDataReaderTest, RefusesMalformedDataNamingTheMember) {
    // Wraps commands in the smallest valid scenario, so that the command is the only thing wrong.
    // Several commands can be passed at once, separated by commas, as they land inside one list.
    const auto page = [](const std::string& command) {
        return R"({"labels": [{"name": "A", "pages": [{"commands": [)" + command + "]}]}]}";
    };
    // Each entry pairs a text with a part of the message it must cause. Paths count from 0 and
    // name the command that breaks the rule: an End followed by a Text is reported at commands[0],
    // the End that should have been last, while a second Text is reported at commands[1], the one
    // too many. For Wait, both -1 and 61 fall outside the range of 0 to 60 seconds.
    const std::string cases[][2] = {
        {"[]", "scenario data is a JSON object"},
        {"{\"labels\": [", "malformed scenario text"},
        {R"({"labels": [], "extra": 1})", "extra: unknown member \"extra\""},
        {R"({"title": "x"})", "labels: missing member"},
        {R"({"labels": []})", "labels: an empty list"},
        {R"({"labels": [{"name": "A", "pages": [], "x": 1}]})", "labels[0].x: unknown member \"x\""},
        {R"({"labels": [{"name": "", "pages": []}]})", "labels[0].name: empty"},
        {R"({"labels": [{"name": "A", "pages": [{"commands": [{"command": "End"}]}]}, {"name": "A", "pages": [{"commands": [{"command": "End"}]}]}]})",
         "labels[1].name: label \"A\" appears twice"},
        {R"({"startLabel": "Z", "labels": [{"name": "A", "pages": [{"commands": [{"command": "End"}]}]}]})", "startLabel: no label \"Z\""},
        {page(R"({"command": "Dance"})"), "labels[0].pages[0].commands[0].command: unknown command \"Dance\""},
        {page(R"({"text": "x"})"), "labels[0].pages[0].commands[0].command: missing member"},
        {page(R"({"command": "Text", "text": "x", "file": "f"})"), "labels[0].pages[0].commands[0].file: unknown member \"file\" of Text"},
        {page(R"({"command": "Text"})"), "labels[0].pages[0].commands[0].text: missing member"},
        {page(R"({"command": "Text", "text": 3})"), "labels[0].pages[0].commands[0].text: a string"},
        {page(R"({"command": "Background", "file": ""})"), "labels[0].pages[0].commands[0].file: empty"},
        {page(R"({"command": "Wait", "seconds": -1})"), "labels[0].pages[0].commands[0].seconds: outside 0..60"},
        {page(R"({"command": "Wait", "seconds": 61})"), "labels[0].pages[0].commands[0].seconds: outside 0..60"},
        {page(R"({"command": "Wait", "seconds": "1"})"), "labels[0].pages[0].commands[0].seconds: a number"},
        {page(R"({"command": "Jump", "label": "Nowhere"})"), "labels[0].pages[0].commands[0].label: no label \"Nowhere\""},
        {page(R"({"command": "End"}, {"command": "Text", "text": "x"})"), "labels[0].pages[0].commands[0]: Jump and End close their page"},
        {page(R"({"command": "Text", "text": "a"}, {"command": "Text", "text": "b"})"), "labels[0].pages[0].commands[1]: a page shows one Text"},
        {page(R"({"command": "Text", "text": ")" + std::string(ScenarioDataReader::kMaxMessageLength + 1, 'x') + R"("})"),
         "labels[0].pages[0].commands[0].text: longer than"},
        {R"({"labels": [{"name": "A", "pages": [{"commands": [{"command": "End"}]}]}], "title": [[[[[[[[[[1]]]]]]]]]]})",
         "nested too deep"},
    };
    for (const auto& c : cases) {
        // The trace is cut to 200 characters because one case holds a message longer than the
        // reader's limit and would flood the output.
        SCOPED_TRACE(c[0].substr(0, 200));
        try {
            ScenarioDataReader::Parse(c[0]);
            // Reached only when Parse did not throw. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ScenarioFormatError& e) {
            // Looks for a part of the message instead of comparing it whole, so an entry can leave
            // out details such as the exact length limit.
            EXPECT_NE(std::string(e.what()).find(c[1]), std::string::npos) << e.what();
        }
    }
}

TEST(ScenarioDataReaderTest, BoundsTheTextAndTheCounts) {
    EXPECT_THROW(ScenarioDataReader::Parse(std::string(ScenarioDataReader::kMaxTextBytes + 1, ' ')), ScenarioFormatError);
    std::string pages;
    // The loop includes the limit itself and so builds one page more than is allowed. Each page is
    // valid on its own, which leaves the number of pages as the only fault.
    for (std::size_t i = 0; i <= ScenarioDataReader::kMaxPagesPerLabel; ++i)
        pages += std::string(i ? "," : "") + R"({"commands": [{"command": "Wait", "seconds": 0}]})";
    try {
        ScenarioDataReader::Parse(R"({"labels": [{"name": "A", "pages": [)" + pages + "]}]}");
        ADD_FAILURE() << "accepted";
    } catch (const ScenarioFormatError& e) {
        // The path stops at the list and names no single page, since it is the count that is
        // wrong.
        EXPECT_EQ(e.Path(), "labels[0].pages");
    }
}

}  // namespace
