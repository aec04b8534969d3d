/*
 * Tests the reading of trees from JSON, mostly through a table of texts that must be refused with
 * the right path and message. Generators build texts that sit at or just past the limits on depth
 * and node count. The remaining tests check what an accepted text turns into, how the asset
 * registry reaches the reader, and what a tree component does with a bad asset that did not come
 * from the reader.
 */
#include <string>

#include "platform/assets/AssetTypeRegistry.h"
#include "tests/platform/behaviortree/BehaviorTreeTestTasks.h"

namespace {

using namespace Orvik::Testing::BehaviorTreeTest;

// One text that must be refused. An empty path means that the error concerns the text as a whole
// and not a node or variable.
struct TreeReaderRefusal {
    const char* name;
    std::string text;
    std::string path;
    const char* message;  // a fragment of the error
};

// Builds a chain from the inside out. The Script counts as one level, so depth 3 gives two
// Inverters around it, and the root is level 1.
std::string TreeReaderNested(int depth) {
    std::string text = R"({"type": "Script"})";
    for (int i = 1; i < depth; ++i) text = R"({"type": "Inverter", "children": [)" + text + "]}";
    return R"({"root": )" + text + "}";
}

// Path of the innermost node of TreeReaderNested at the same depth: depth 1 gives "root" and depth
// 3 gives "root/children[0]/children[0]".
std::string TreeReaderDeepestPath(int depth) {
    std::string path = "root";
    for (int i = 1; i < depth; ++i) path += "/children[0]";
    return path;
}

// The Parallel is a node as well, so the tree has children + 1 nodes.
std::string TreeReaderWide(int children) {
    std::string list;
    // The comma goes before each item but the first, as JSON allows none at the end.
    for (int i = 0; i < children; ++i) list += std::string(i ? "," : "") + R"({"type": "Script"})";
    return R"({"root": {"type": "Parallel", "children": [)" + list + "]}}";
}

// Rows that sit on a limit need care when it changes. TooManyNodes hangs kMaxNodes children below
// a root: with 2048 allowed, the root is node 1 and children[2047] is node 2049, the first one too
// many, and both numbers are written out in that row. TooDeep takes its text and path from
// kMaxDepth. In TooLarge the name alone fills kMaxTextBytes, so the JSON around it goes over.
// IntOutOfRange uses 2 to the power 32, which would become 0 if cut to 32 bits, so its message
// shows that the full value is checked.
const TreeReaderRefusal kTreeReaderRefusals[] = {
    {"UnknownType", R"({"root": {"type": "Sequence", "children": [{"type": "Script"}, {"type": "Teleport"}]}})", "root/children[1]",
     "unknown type \"Teleport\""},
    {"UnknownSetting", R"({"root": {"type": "Script", "params": {"speed": 1}}})", "root", "unknown setting \"speed\""},
    {"UnknownCompositeSetting", R"({"root": {"type": "Selector", "params": {"policy": "any"}, "children": [{"type": "Script"}]}})", "root",
     "unknown setting \"policy\""},
    {"VariableOfWrongKind",
     R"({"variables": [{"name": "On", "type": "bool"}], "root": {"type": "Wait", "params": {"waitTime": {"var": "On"}}}})", "root",
     "variable \"On\" is a bool"},
    {"UnknownVariable", R"({"root": {"type": "Wait", "params": {"waitTime": {"var": "Nope"}}}})", "root", "unknown variable \"Nope\""},
    {"LiteralOfWrongKind", R"({"root": {"type": "Wait", "params": {"waitTime": "long"}}})", "root", "takes a float"},
    {"FixedSettingBound",
     R"({"variables": [{"name": "Id", "type": "string"}], "root": {"type": "Script", "params": {"id": {"var": "Id"}}}})", "root",
     "takes a literal"},
    {"BadEnumName", R"({"root": {"type": "Sequence", "params": {"abort": "both"}, "children": [{"type": "Script"}]}})", "root",
     "one of none, self, lower"},
    {"IntOutOfRange", R"({"root": {"type": "Repeater", "params": {"count": 4294967296}, "children": [{"type": "Script"}]}})", "root",
     "out of range"},
    {"RepeaterCountBelowOne", R"({"root": {"type": "Repeater", "params": {"count": 0}, "children": [{"type": "Script"}]}})", "root",
     "at least 1"},
    {"DecoratorWithoutChild", R"({"root": {"type": "Sequence", "children": [{"type": "Inverter"}]}})", "root/children[0]", "missing child"},
    {"CompositeWithoutChildren", R"({"root": {"type": "Selector", "children": []}})", "root", "missing child"},
    {"NullChild", R"({"root": {"type": "Sequence", "children": [{"type": "Script"}, null]}})", "root/children[1]", "missing child"},
    {"MissingRoot", R"({"variables": []})", "root", "missing child"},
    {"DecoratorWithTwoChildren", R"({"root": {"type": "Inverter", "children": [{"type": "Script"}, {"type": "Script"}]}})", "root",
     "one child"},
    {"TaskWithChildren", R"({"root": {"type": "Script", "children": [{"type": "Script"}]}})", "root", "no children"},
    {"NodeWithoutType", R"({"root": {"type": "Sequence", "children": [{"name": "x"}]}})", "root/children[0]", "needs a type"},
    {"UnknownNodeKey", R"({"root": {"type": "Script", "abort": "self"}})", "root", "unknown key \"abort\""},
    {"UnknownVariableType", R"({"variables": [{"name": "A", "type": "vector"}], "root": {"type": "Script"}})", "variables[0]",
     "unknown variable type"},
    {"DuplicateVariable",
     R"({"variables": [{"name": "A", "type": "int"}, {"name": "A", "type": "int"}], "root": {"type": "Script"}})", "variables[1]",
     "appears twice"},
    {"VariableValueOfWrongKind", R"({"variables": [{"name": "A", "type": "int", "value": 1.5}], "root": {"type": "Script"}})",
     "variables[0]", "takes an int"},
    {"ObjectVariableWithValue", R"({"variables": [{"name": "A", "type": "object", "value": 3}], "root": {"type": "Script"}})",
     "variables[0]", "takes an object"},
    {"TooDeep", TreeReaderNested(TreeReader::kMaxDepth + 1), TreeReaderDeepestPath(TreeReader::kMaxDepth + 1), "deeper than"},
    {"TooManyNodes", TreeReaderWide(static_cast<int>(TreeReader::kMaxNodes)), "root/children[2047]", "more than 2048 nodes"},
    {"TooLarge", R"({"root": {"type": "Script", "name": ")" + std::string(TreeReader::kMaxTextBytes, 'x') + R"("}})", "", "bytes"},
    {"Malformed", R"({"root": {"type": "Script")", "", "malformed"},
    {"NotAnObject", "[1, 2]", "", "JSON object"},
};

class TreeReaderRefusalTest : public TreeFixture, public ::testing::WithParamInterface<TreeReaderRefusal> {};

TEST_P(TreeReaderRefusalTest, RefusesNamingTheFirstBadNode) {
    const auto& c = GetParam();
    // Caught by hand, since EXPECT_THROW would not give access to the path and the message. An
    // exception of another type passes this handler and fails the test.
    try {
        TreeReader::Parse(c.text);
        FAIL() << "accepted";
    } catch (const TreeFormatError& e) {
        EXPECT_EQ(e.Path(), c.path);
        // A fragment is enough here, so the rest of the wording can change without touching the
        // table.
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        // With a start position of 0, rfind can match only at the beginning, so this tests for a
        // prefix such as "root: ".
        if (!e.Path().empty()) EXPECT_EQ(std::string(e.what()).rfind(e.Path() + ": ", 0), 0u) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TreeReaderRefusalTest, ::testing::ValuesIn(kTreeReaderRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

class TreeReaderTest : public TreeFixture {};

TEST_F(TreeReaderTest, ReadsVariablesNodesAndParams) {
    // The abort mode is given as the number 2 here, so the reader must take enum settings by
    // number as well as by name.
    const auto asset = TreeReader::Parse(R"({
      "variables": [{"name": "Self", "type": "object"}, {"name": "EaseOrCaution", "type": "float", "value": 0.25},
                    {"name": "Tries", "type": "int", "value": -3}, {"name": "Calm", "type": "bool", "value": true}],
      "root": {"type": "Selector", "name": "Top", "params": {"abort": 2}, "children": [
        {"type": "Wait", "params": {"waitTime": {"var": "EaseOrCaution"}}},
        {"type": "Script", "params": {"id": "b", "results": "S", "amount": 2}}]}})");
    ASSERT_EQ(asset->variables.size(), 4u);
    // 0.25 has an exact binary form, so comparing floats for equality holds.
    EXPECT_EQ(std::get<float>(asset->variables[1].value), 0.25f);
    EXPECT_EQ(std::get<std::int32_t>(asset->variables[2].value), -3);
    EXPECT_TRUE(std::get<bool>(asset->variables[3].value));
    EXPECT_EQ(asset->root.name, "Top");
    ASSERT_EQ(asset->root.children.size(), 2u);
    // A bound setting keeps the name of its variable, while a literal keeps its JSON text, which
    // is why the amount below is compared with the string "2".
    EXPECT_EQ(asset->root.children[0].params.at("waitTime").variable, "EaseOrCaution");
    EXPECT_EQ(asset->root.children[1].path, "root/children[1]");
    EXPECT_EQ(asset->root.children[1].params.at("amount").literalJson, "2");
}

TEST_F(TreeReaderTest, DeepestAndLargestAllowedTreesLoad) {
    EXPECT_NO_THROW(TreeReader::Parse(TreeReaderNested(TreeReader::kMaxDepth)));
    // One less than the limit, because the root takes up a node itself.
    EXPECT_NO_THROW(TreeReader::Parse(TreeReaderWide(static_cast<int>(TreeReader::kMaxNodes) - 1)));
}

TEST_F(TreeReaderTest, CatalogTypeBuildsNamedAssets) {
    // Must come before the lookup, which relies on the type being registered.
    TreeReader::EnsureRegistered();
    auto factory = Platform::Assets::AssetTypeRegistry::Find("BehaviorTree");
    ASSERT_TRUE(factory);
    Platform::Assets::AssetSource source;
    source.address = "Brains/MobTree";
    source.type = "BehaviorTree";
    source.text = R"({"root": {"type": "Wait"}})";
    // The cast confirms that the factory made a TreeAsset and gives access to it as one.
    auto asset = std::dynamic_pointer_cast<TreeAsset>(factory(source));
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->name(), "Brains/MobTree");
    source.text = R"({"root": {"type": "Nope"}})";
    // The reader's own exception must come through the factory unchanged in type.
    EXPECT_THROW(factory(source), TreeFormatError);
}

TEST_F(TreeReaderTest, HandMadeAssetWithBadNodeLoadsNoInstance) {
    Platform::Core::LogCapture log;
    // Filling the asset by hand bypasses Parse and its checks, so the childless Sequence first
    // meets a check when the component loads it.
    auto asset = std::make_shared<TreeAsset>();
    asset->root.type = "Sequence";
    // Set by hand because no reader has filled it in; the logged error below starts with this
    // path.
    asset->root.path = "root";
    tree->SetAsset(asset);
    tree->StartTree();
    // The bad asset leads to a logged error and a tree that does not run, not to an exception from
    // SetAsset or StartTree.
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "root: missing child"));
}

}  // namespace
