/*
 * Checks that an EngineLocal holds one value for each engine and one for the process, and that an
 * engine's values are destroyed when it shuts down. EngineScope chooses the current engine for a
 * block; outside a scope the newest engine is current, and with no engine Get() gives the process
 * value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"

namespace {

using Platform::Core::Engine;
using Platform::Core::EngineLocal;
using Platform::Core::EngineScope;

TEST(EngineLocalTest, EachEngineHasItsOwnValueAndNoEngineTheProcessOne) {
    static EngineLocal<std::string> name{[](std::string& value) { value = "fresh"; }};
    name.ProcessValue() = "process";
    EXPECT_EQ(name.Get(), "process") << "no engine runs";
    {
        Engine first;
        Engine second;
        { EngineScope scope(first); name.Get() = "first"; }
        { EngineScope scope(second); EXPECT_EQ(name.Get(), "fresh") << "made on first use, with its start value"; }
        name.Get() = "second";  // the newest engine is current
        { EngineScope scope(first); EXPECT_EQ(name.Get(), "first"); }
        // In reaches the value of a named engine without a scope.
        EXPECT_EQ(name.In(second), "second");
        EXPECT_EQ(name.ProcessValue(), "process");
    }
    EXPECT_EQ(name.Get(), "process");
}

// Notes its own destruction; its destructor reads another value of the same engine.
struct Tracked {
    std::vector<std::string>* log = nullptr;
    std::string label;
    std::function<void()> onDrop;
    ~Tracked() {
        // Runs before the label is logged, so the hook acts while this value is still being
        // destroyed.
        if (onDrop) onDrop();
        if (log) log->push_back(label);
    }
};

TEST(EngineLocalTest, ValuesGoWhenTheirEngineShutsDownNewestFirst) {
    static EngineLocal<Tracked> older;
    static EngineLocal<Tracked> newer;
    // Declared before both engines and so destroyed after them; destructors of Tracked write to
    // it.
    std::vector<std::string> dropped;
    std::string seenByNewer;
    auto engine = std::make_unique<Engine>();
    Engine other;
    {
        EngineScope scope(*engine);
        // older is both declared and first used before newer, so the expected order of destruction
        // is newer, then older.
        older.Get().log = &dropped;
        older.Get().label = "older";
        newer.Get().log = &dropped;
        newer.Get().label = "newer";
        newer.Get().onDrop = [&] { seenByNewer = older.Get().label; };
    }
    other.Shutdown();
    EXPECT_TRUE(dropped.empty()) << "another engine's shutdown leaves them";
    engine->Shutdown();
    EXPECT_EQ(dropped, (std::vector<std::string>{"newer", "older"}));
    EXPECT_EQ(seenByNewer, "older") << "still there while the newer one goes";

    // One made after the shutdown (a teardown reading it) goes with the engine.
    {
        EngineScope scope(*engine);
        // Shutdown destroyed the earlier value, so this Get makes a new one whose log is null
        // again; both fields have to be set anew.
        newer.Get().log = &dropped;
        newer.Get().label = "late";
    }
    engine.reset();
    EXPECT_EQ(dropped.back(), "late");
}

}  // namespace
