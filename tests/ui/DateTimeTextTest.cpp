/*
 * Checks the wording of relative and absolute times against a fixed clock, and the sorting of
 * scroll elements into visible and invisible ones. Show places a time at an offset from the clock
 * and answers which table entry the text chose, while Argument reads the values handed to that
 * entry. Time moves only when a test advances the clock, so running frames shows just what the
 * component refreshes by itself. The overlap tests lay out squares of equal size around a viewport
 * and read the observer's lists after its frames have run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SystemClock.h"
#include "platform/core/TimeZone.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/ui/DateTimeText.h"
#include "src/ui/RectTransformExtension.h"
#include "src/ui/RectTransformOverlapObservable.h"
#include "src/ui/RectTransformOverlapObserver.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::UI;
using namespace std::chrono;
using Platform::Core::GameObject;
using Platform::Localization::NamedArguments;
using Type = DateTimeText::DisplayType;

// Reads the shipped "DateTimeFormat" table.
class DateTimeTextTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Reset here and again in TearDown, so that no localization state passes from one test to
        // another.
        Platform::Localization::LocalizationSettings::Reset();
        auto* go = GameObject::Create("When");
        label = go->AddComponent<Platform::UI::Text>();
        text = go->AddComponent<DateTimeText>();
        text->text = label;
    }
    void TearDown() override {
        Platform::Localization::LocalizationSettings::Reset();
        EngineFixture::TearDown();
    }
    // Shows `offset` from now in `type`; answers the entry chosen (empty when none was looked up).
    std::string Show(Type type, Orvik::Ticks offset) {
        // The type has to be in place first, because SetDateTime writes the label according to it.
        text->displayType = type;
        const auto before = text->LocalizedText().TableEntryReference();
        label->SetText("");
        text->SetDateTime(Orvik::DateTimeOffset(Orvik::UtcNow() + offset));
        // A passed time shows "---" without a lookup, and the text would still hold the entry of
        // an earlier call; the empty string keeps that old name from being taken for a new choice.
        return label->text() == "---" ? std::string() : text->LocalizedText().TableEntryReference();
    }
    // Answers -1 when the name was not passed. The text must have at least one argument, the first
    // being the named set, and a value that is not a 64-bit integer makes std::get throw.
    std::int64_t Argument(const std::string& name) const {
        const auto& arguments = std::get<NamedArguments>(text->LocalizedText().Arguments().front());
        auto it = arguments.find(name);
        if (it == arguments.end()) return -1;
        return std::get<std::int64_t>(it->second.value());
    }

    // Stands at 03:00 UTC on 10 June 2024 and, being a member, stays fixed from before SetUp until
    // after TearDown.
    Platform::Core::ScopedFixedClock clock{sys_days{2024y / June / 10} + hours(3)};
    Platform::UI::Text* label = nullptr;
    DateTimeText* text = nullptr;
};

TEST_F(DateTimeTextTest, AgoAndInviteAgoChooseTheirEntryAndArgumentsByTheSpan) {
    struct Case {
        Type type;
        Orvik::Ticks ago;
        std::string entry;
        std::map<std::string, std::int64_t> arguments;  // -1: not given
        std::string shown;
    };
    // The spans lie on either side of the switches: 10 s against 16 s, 59 minutes against 1 hour,
    // 23:59 against 1 day, 29 days against 31. InviteAgo keeps the minutes entry longer: at 1 h 30
    // min it still shows 30 minutes, with the hour passed separately, and it changes to hours by 2
    // h.
    const std::vector<Case> cases = {
        {Type::Ago, seconds(10), "WhileAgo", {{"Minutes", -1}}, "たった今"},
        {Type::Ago, seconds(-60), "WhileAgo", {}, "たった今"},  // in the future
        {Type::Ago, seconds(16), "MinutesAgo", {{"Minutes", 0}, {"Seconds", 16}}, "0分前"},
        {Type::Ago, minutes(59), "MinutesAgo", {{"Minutes", 59}}, "59分前"},
        {Type::Ago, hours(1), "HoursAgo", {{"Hours", 1}, {"TotalHours", 1}}, "1時間前"},
        {Type::Ago, hours(23) + minutes(59), "HoursAgo", {{"Hours", 23}}, "23時間前"},
        {Type::Ago, days(1), "DaysAgo", {{"TotalDays", 1}, {"Hours", 0}}, "1日前"},
        {Type::Ago, days(29), "DaysAgo", {{"TotalDays", 29}}, "29日前"},
        {Type::Ago, days(31), "LongAgo", {{"TotalDays", -1}}, "30日以上前"},
        {Type::InviteAgo, minutes(30), "MinutesAgo", {{"Minutes", 30}, {"TotalHours", -1}, {"Seconds", -1}}, "30分前"},
        {Type::InviteAgo, hours(1) + minutes(30), "MinutesAgo", {{"Hours", 1}, {"Minutes", 30}}, "30分前"},
        {Type::InviteAgo, hours(2), "HoursAgo", {{"Hours", 2}}, "2時間前"},
        {Type::InviteAgo, hours(25), "MoreThanOneDayAgo", {{"Hours", -1}}, "1日以上前"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry + " " + std::to_string(duration_cast<seconds>(c.ago).count()) + " s");
        // The sign is turned round because Show counts forward: 10 s ago is an offset of -10 s,
        // and the case of -60 s lies a minute ahead.
        EXPECT_EQ(Show(c.type, -c.ago), c.entry);
        // Only the names a case lists are checked, so an empty map checks none.
        for (const auto& [name, value] : c.arguments) EXPECT_EQ(Argument(name), value) << name;
        EXPECT_EQ(label->text(), c.shown);
    }
}

TEST_F(DateTimeTextTest, RemainingTimesDatesAndTheirLimits) {
    // Nine hours ahead of UTC until the end of the test; the local times below depend on it.
    Platform::Core::ScopedTimeZone tokyo(hours(9));
    // Nothing left counts as passed, just like a negative remainder.
    EXPECT_EQ(Show(Type::Remained, seconds(0)), "");
    EXPECT_EQ(label->text(), "---");
    EXPECT_EQ(Show(Type::Remained, -seconds(1)), "");
    EXPECT_EQ(Show(Type::Remained, hours(23) + minutes(59)), "RemainedTime");
    EXPECT_EQ(label->text(), "残り23:59:00");
    // From one day on the seconds clock gives way to whole days and hours: 26 hours read as 1 day
    // and 2 hours.
    EXPECT_EQ(Show(Type::Remained, days(1) + hours(2)), "RemainedDaysAndTime");
    EXPECT_EQ(label->text(), "残り1日2時間");
    EXPECT_EQ(Show(Type::ShortRemained, hours(23) + minutes(59)), "RemainedHoursAndMinutes");
    EXPECT_EQ(Show(Type::ShortRemained, days(1) + hours(2)), "RemainedDay");

    // "DateTime" is the device's local time.
    EXPECT_EQ(Show(Type::DateTime, hours(0)), "DateTime");
    // 03:00 UTC plus nine hours is 12:00 on the same day.
    EXPECT_EQ(label->text(), "2024/06/10 12:00");
    EXPECT_EQ(Show(Type::ShortDateTime, hours(0)), "ShortDateTime");
    EXPECT_EQ(label->text(), "6/10 12:00");
    // A cleared text has four dashes, which tells it apart from the three of a passed time.
    text->Clear();
    EXPECT_EQ(label->text(), "----");
    // The cast makes a type that UpdateText has no text for, and it answers with an exception.
    text->displayType = static_cast<Type>(8);
    EXPECT_THROW(text->UpdateText(), std::out_of_range);
}

TEST_F(DateTimeTextTest, AnAutoUpdatedRemainingTimeTurnsToThePassedMarkInTheFrameItPasses) {
    text->autoUpdate = true;
    Show(Type::Remained, seconds(2));
    EXPECT_EQ(label->text(), "残り00:00:02");
    // Brings the two remaining seconds to exactly zero, which already counts as passed.
    clock.Advance(seconds(2));
    RunFrames(1);
    EXPECT_EQ(label->text(), "---");

    // ShortRemained is not refreshed by itself.
    Show(Type::ShortRemained, minutes(1));
    const auto shown = label->text();
    // Two minutes outrun the one that was left, so any refresh would have changed the label.
    clock.Advance(minutes(2));
    RunFrames(1);
    EXPECT_EQ(label->text(), shown);
}

class OverlapObserverTest : public Orvik::Testing::EngineFixture {
protected:
    // The square reaches 50 units to each side of its position, so one at x = 50 covers 0 to 100
    // while the viewport at 0 covers -50 to 50.
    static Platform::UI::RectTransform* Rect(const std::string& name, Platform::Core::Transform* parent, float x, float y) {
        auto* rect = GameObject::Create(name, parent)->AddComponent<Platform::UI::RectTransform>();
        rect->SetSizeDelta({100, 100});
        rect->SetAnchoredPosition({x, y});
        return rect;
    }
};

TEST_F(OverlapObserverTest, ElementsAreVisibleOnlyWhileTheyStrictlyOverlapTheViewport) {
    auto* area = Rect("Scroll", nullptr, 0, 0);
    auto* observer = area->gameObject()->AddComponent<RectTransformOverlapObserver>();
    observer->viewPort = Rect("ViewPort", area->transform(), 0, 0);
    auto* inside = Rect("Inside", area->transform(), 50, 0)->gameObject()->AddComponent<RectTransformOverlapObservable>();
    // Covers 50 to 150 and shares only the edge at 50 with the viewport, which does not count as
    // overlap.
    auto* touching = Rect("Touching", area->transform(), 100, 0)->gameObject()->AddComponent<RectTransformOverlapObservable>();
    auto* later = Rect("Later", area->transform(), 0, 50)->gameObject()->AddComponent<RectTransformOverlapObservable>();
    // Destroyed before the first refresh, so it may appear in neither list although it would have
    // overlapped.
    Platform::Core::Object::Destroy(later->gameObject());
    RunFrames(1);
    observer->Refresh();
    RunFrames(1);
    EXPECT_EQ(observer->Visibles(), std::vector<RectTransformOverlapObservable*>{inside});
    EXPECT_EQ(observer->Invisibles(), std::vector<RectTransformOverlapObservable*>{touching});
    EXPECT_FLOAT_EQ(inside->Diff().x, 50.0f);
    EXPECT_FLOAT_EQ(inside->Diff().y, 0.0f);

    // Now covers 250 to 350, clear of the viewport. No Refresh is called: the observer notices the
    // move in its own frame.
    inside->GetComponent<Platform::UI::RectTransform>()->SetAnchoredPosition({300, 0});
    RunFrames(1);
    EXPECT_FALSE(inside->Visible());

    // A destroyed element makes the observer collect its elements again.
    Platform::Core::Object::Destroy(touching->gameObject());
    auto* added = Rect("Added", area->transform(), 10, 10)->gameObject()->AddComponent<RectTransformOverlapObservable>();
    // The added element is in the list without a Refresh call, and the one moved to 300 stays out
    // of it.
    RunFrames(2);
    EXPECT_EQ(observer->Visibles(), std::vector<RectTransformOverlapObservable*>{added});

    const auto world = RectTransformExtension::ToWorldRect(*added->GetComponent<Platform::UI::RectTransform>());
    EXPECT_FLOAT_EQ(world.width, 100.0f);
    // The world rectangle's x is its left edge: 10 - 50 = -40.
    EXPECT_FLOAT_EQ(world.x, -40.0f);
}

}  // namespace
