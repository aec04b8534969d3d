/*
 * Drives CustomRenderTexture objects and reads back what they record: the zones and count of each
 * Update, plus running totals of updates and swaps. There is no fixture, and each texture is local
 * to its test. The one piece of state that outlives a test is the format support held by
 * SystemInfo, so the test that changes it also resets it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/CustomRenderTexture.h"
#include "platform/render/SystemInfo.h"

namespace {

using namespace Platform::Render;

CustomRenderTextureUpdateZone CustomTextureZone(int pass, bool swap) {
    return {{0.5f, 0.5f, 0}, {1, 1, 0}, 0, pass, swap};
}

TEST(CustomRenderTextureTest, UpdatesRecordTheirZonesAndSwaps) {
    CustomRenderTexture texture(64, 32, RenderTextureFormat::ARGB32);
    texture.doubleBuffered = true;
    texture.SetUpdateZones({CustomTextureZone(0, true), CustomTextureZone(2, false)});
    texture.Update();
    // The zones are copied: changing them later does not rewrite what was drawn.
    texture.SetUpdateZones({CustomTextureZone(1, true)});
    texture.Update(3);
    ASSERT_EQ(texture.updates().size(), 2u);
    EXPECT_EQ(texture.updates()[0].zones.size(), 2u);
    EXPECT_EQ(texture.updates()[0].zones[1].passIndex, 2);
    EXPECT_EQ(texture.updates()[1].count, 3);
    // The first update runs once and one of its two zones swaps, giving 1. The second runs its
    // single swapping zone 3 times, so the total is 1 + 3 = 4.
    EXPECT_EQ(texture.swapCount(), 4);
    EXPECT_EQ(texture.updateCount(), 2);
}

TEST(CustomRenderTextureTest, SingleBufferedNeverSwapsAndReleasedIgnoresUpdates) {
    CustomRenderTexture texture(8, 8);
    texture.SetUpdateZones({CustomTextureZone(0, true)});
    texture.Update();
    EXPECT_EQ(texture.swapCount(), 0);
    texture.Release();
    EXPECT_FALSE(texture.IsCreated());
    // Neither call counts after the release: updateCount stays at the 1 reached before it.
    texture.Update();
    texture.Initialize();
    EXPECT_EQ(texture.updateCount(), 1);
    EXPECT_EQ(texture.initializeCount(), 0);
}

TEST(CustomRenderTextureTest, SizesAreBounded) {
    CustomRenderTexture huge(1 << 20, -5);
    EXPECT_EQ(huge.width(), CustomRenderTexture::kMaxSize);
    EXPECT_EQ(huge.height(), 1);
}

TEST(CustomRenderTextureTest, RecordKeepsOnlyTheLatestUpdates) {
    CustomRenderTexture texture(4, 4);
    for (int i = 0; i < 1000; ++i) texture.Update();
    // The total keeps counting after old entries have left the record, so updates().size() cannot
    // stand in for updateCount().
    EXPECT_EQ(texture.updateCount(), 1000);
    EXPECT_LT(texture.updates().size(), 1000u);
}

TEST(CustomRenderTextureTest, FormatSupportCanBeWithdrawn) {
    EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGB32));
    SystemInfo::SetRenderTextureFormatSupported(RenderTextureFormat::ARGB32, false);
    EXPECT_FALSE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGB32));
    SystemInfo::ResetSupport();
    EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGB32));
}

}  // namespace
