#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/audio/CueSheet.h"
#include "platform/audio/CueSheetRegistry.h"
#include "tests/testing/EngineFixture.h"

namespace Platform::Audio {
namespace {

using CueSheetTest = Orvik::Testing::EngineFixture;

TEST_F(CueSheetTest, ParsesCuesAndRefusesWhatIsMalformedOrOutOfBounds) {
    auto sheet = CueSheet::Parse("SE", R"({"cues": [{"id": 3, "name": "Click", "category": "Sfx", "length": 2.5},
        {"id": 4, "name": "Loop", "loop": true}]})");
    ASSERT_EQ(sheet->Cues().size(), 2u);
    EXPECT_EQ(sheet->name(), "SE");
    ASSERT_TRUE(sheet->FindCue(3));
    EXPECT_EQ(sheet->FindCue(3)->category, "Sfx");
    EXPECT_DOUBLE_EQ(sheet->FindCue(3)->length, 2.5);
    EXPECT_TRUE(sheet->FindCue(4)->loop);
    EXPECT_FALSE(sheet->FindCue(5));

    const char* refused[] = {
        "[]",
        R"({"cues": {}})",
        R"({"cues": [{"name": "NoId"}]})",
        R"({"cues": [{"id": -1}]})",
        R"({"cues": [{"id": 1}, {"id": 1}]})",
        R"({"cues": [{"id": 1, "length": -2}]})",
        R"({"cues": [{"id": 1, "length": 1e300}]})",
        R"({"cues": [{"id": 1, "loop": "yes"}]})",
        R"({"cues": [{"id": 1, "name": 5}]})",
        R"({"cues": [[[[[[[[[[1]]]]]]]]]]})",
        "{",
    };
    for (const char* text : refused) EXPECT_THROW(CueSheet::Parse("Bad", text), std::invalid_argument) << text;
    EXPECT_THROW(CueSheet::Parse("Big", std::string(2 << 20, ' ')), std::invalid_argument);
}

TEST_F(CueSheetTest, TheRegistryCountsReferencesAndLoadsAfterItsDelay) {
    CueSheetRegistry::SetLoadDelayFrames(3);
    CueSheet sheet("Reg", {});
    CueSheetRegistry::Add(sheet);
    CueSheetRegistry::Add(sheet);
    EXPECT_FALSE(sheet.IsLoaded());
    RunFrames(3);
    EXPECT_TRUE(sheet.IsLoaded());
    EXPECT_EQ(CueSheetRegistry::LoadCount("Reg"), 1);
    CueSheetRegistry::Release(sheet, true);
    EXPECT_TRUE(CueSheetRegistry::Contains(sheet));
    CueSheetRegistry::Release(sheet, false);
    EXPECT_TRUE(CueSheetRegistry::Contains(sheet)) << "kept without references unless asked to unload";
    CueSheetRegistry::Release(sheet, true);
    EXPECT_FALSE(CueSheetRegistry::Contains(sheet));
    EXPECT_FALSE(sheet.IsLoaded());

    CueSheetRegistry::MarkBroken("Reg");
    CueSheetRegistry::Add(sheet);
    RunFrames(10);
    EXPECT_FALSE(sheet.IsLoaded()) << "a broken sheet never loads";
}

}  // namespace
}  // namespace Platform::Audio
