/*
 * Turns the JSON text of a behavior tree into a TreeAsset and refuses anything the format does not
 * allow. Parse limits the size and nesting of the text, then a TreeReaderPass reads the variables
 * and walks the nodes from the root, checking each param against the settings its node type
 * declares. Task types are looked up in TaskRegistry, so they must be registered before a tree
 * that names them is read. Problems found in the tree are thrown as TreeFormatError with the path
 * of the place. EnsureRegistered hooks Parse up as the loader for the \"BehaviorTree\" asset type.
 */
#include "platform/behaviortree/TreeReader.h"

#include <cmath>
#include <exception>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetTypeRegistry.h"
#include "platform/behaviortree/NodeTypes.h"
#include "platform/behaviortree/SettingsApplier.h"
#include "platform/behaviortree/SettingsSchema.h"
#include "platform/behaviortree/TaskRegistry.h"
#include "platform/core/JsonText.h"

namespace Platform::BehaviorTree {

namespace {

using Json = nlohmann::json;

// An empty path stands for the document as a whole and leaves the bare message; otherwise the
// result reads like \"root/children[1]: missing child\".
std::string TreeReaderMessage(const std::string& path, const std::string& message) {
    return path.empty() ? message : path + ": " + message;
}

// Serves one document: nodeCount_ is not reset, so a second Read would go on counting from the
// first.
class TreeReaderPass {
public:
    std::shared_ptr<TreeAsset> Read(const Json& document) {
        if (!document.is_object()) Fail("", "a tree is a JSON object");
        for (const auto& [key, value] : document.items()) {
            (void)value;
            if (key != "variables" && key != "root") Fail("", "unknown key \"" + key + "\"");
        }
        auto asset = std::make_shared<TreeAsset>();
        // Variables come before the root whatever their order in the text, because ReadNode checks
        // bindings against asset.variables.
        if (auto it = document.find("variables"); it != document.end()) ReadVariables(*it, *asset);
        auto root = document.find("root");
        if (root == document.end()) Fail("root", "missing child");
        ReadNode(*root, "root", 1, asset->root, *asset);
        return asset;
    }

private:
    [[noreturn]] static void Fail(const std::string& path, const std::string& message) { throw TreeFormatError(path, message); }

    // With required false an empty text passes; a task whose node name is empty is later named
    // after its type. The length is counted in bytes, so a non-ASCII character in UTF-8 counts
    // more than once.
    static void CheckName(const Json& value, const std::string& path, const char* what, bool required) {
        if (!value.is_string()) Fail(path, std::string(what) + " is a string");
        const auto& text = value.get_ref<const std::string&>();
        if (required && text.empty()) Fail(path, std::string(what) + " is empty");
        if (text.size() > TreeReader::kMaxNameLength)
            Fail(path, std::string(what) + " is longer than " + std::to_string(TreeReader::kMaxNameLength) + " characters");
    }

    static std::optional<VariableKind> KindNamed(const std::string& name) {
        for (auto kind : {VariableKind::Object, VariableKind::Float, VariableKind::Bool, VariableKind::Int, VariableKind::String})
            if (VariableKindName(kind) == name) return kind;
        return std::nullopt;
    }

    // Call only after CheckLiteral has accepted the value: get throws the JSON library's own
    // exception for a wrong type, without a path, and the casts to float and int32 test no range.
    // An Object variable starts empty whatever the text gives.
    static VariableValue ValueOf(VariableKind kind, const Json& value) {
        switch (kind) {
            case VariableKind::Object: return ObjectValue{};
            case VariableKind::Float: return static_cast<float>(value.get<double>());
            case VariableKind::Bool: return value.get<bool>();
            case VariableKind::Int: return static_cast<std::int32_t>(value.get<std::int64_t>());
            case VariableKind::String: return value.get<std::string>();
        }
        return ObjectValue{};
    }

    void ReadVariables(const Json& list, TreeAsset& asset) {
        if (!list.is_array()) Fail("variables", "variables are a list");
        if (list.size() > TreeReader::kMaxVariables)
            Fail("variables", "more than " + std::to_string(TreeReader::kMaxVariables) + " variables");
        std::set<std::string> names;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string path = "variables[" + std::to_string(i) + "]";
            const Json& entry = list[i];
            if (!entry.is_object()) Fail(path, "a variable is an object");
            for (const auto& [key, value] : entry.items()) {
                (void)value;
                if (key != "name" && key != "type" && key != "value") Fail(path, "unknown key \"" + key + "\"");
            }
            auto name = entry.find("name");
            if (name == entry.end()) Fail(path, "a variable needs a name");
            CheckName(*name, path, "the name", true);
            const auto& nameText = name->get_ref<const std::string&>();
            // insert reports false for a name already in the set, so the second of two equal names
            // is the one reported.
            if (!names.insert(nameText).second) Fail(path, "variable \"" + nameText + "\" appears twice");
            auto type = entry.find("type");
            if (type == entry.end() || !type->is_string()) Fail(path, "variable \"" + nameText + "\" needs a type");
            auto kind = KindNamed(type->get<std::string>());
            if (!kind) Fail(path, "unknown variable type \"" + type->get<std::string>() + "\"");
            // Starts from the value SharedVariable gives this kind, which stays when the entry has
            // no \"value\".
            VariableValue value = SharedVariable(nameText, *kind).Value();
            if (auto given = entry.find("value"); given != entry.end()) {
                // The same check that node params go through, so both accept literals by the same
                // rules.
                if (auto problem = SettingsApplier::CheckLiteral(*given, SettingsSchema::Entry{nameText, *kind, true, {}}))
                    Fail(path, "variable \"" + nameText + "\" is a " + std::string(VariableKindName(*kind)) + ": " + *problem);
                value = ValueOf(*kind, *given);
            }
            asset.variables.push_back(TreeAsset::Variable{nameText, std::move(value)});
        }
    }

    static const TreeAsset::Variable* FindVariable(const TreeAsset& asset, const std::string& name) {
        for (const auto& variable : asset.variables)
            if (variable.name == name) return &variable;
        return nullptr;
    }

    // Fills one node in place, then recurses into its children; the root is depth 1. The depth and
    // count limits are tested first, before anything else is done for the node.
    void ReadNode(const Json& json, const std::string& path, int depth, TreeAsset::Node& node, const TreeAsset& asset) {
        if (depth > TreeReader::kMaxDepth) Fail(path, "nested deeper than " + std::to_string(TreeReader::kMaxDepth));
        if (++nodeCount_ > TreeReader::kMaxNodes) Fail(path, "more than " + std::to_string(TreeReader::kMaxNodes) + " nodes");
        if (json.is_null()) Fail(path, "missing child");
        if (!json.is_object()) Fail(path, "a node is an object");
        node.path = path;
        for (const auto& [key, value] : json.items()) {
            (void)value;
            if (key != "type" && key != "name" && key != "children" && key != "params") Fail(path, "unknown key \"" + key + "\"");
        }
        auto type = json.find("type");
        if (type == json.end()) Fail(path, "a node needs a type");
        CheckName(*type, path, "the type", true);
        node.type = type->get<std::string>();
        if (auto name = json.find("name"); name != json.end()) {
            CheckName(*name, path, "the name", false);
            node.name = name->get<std::string>();
        }

        // What the node declares, to check its params against.
        SettingsSchema schema;
        // Allowed number of children: 0 to 0 for a task, exactly 1 for a decorator, at least 1 for
        // a composite. A composite's upper bound is the limit for the whole tree, so nodeCount_ is
        // what really restricts it.
        std::size_t minChildren = 0;
        std::size_t maxChildren = 0;
        if (auto kind = NodeTypes::Find(node.type)) {
            NodeSettings values;
            NodeTypes::Declare(*kind, schema, values);
            minChildren = 1;
            maxChildren = NodeTypes::IsComposite(*kind) ? TreeReader::kMaxNodes : 1;
        } else {
            auto factory = TaskRegistry::Find(node.type);
            if (!factory) Fail(path, "unknown type \"" + node.type + "\"");
            std::unique_ptr<Task> task;
            try {
                // A task object is made only to learn which settings it declares, and is dropped
                // again. Factories and DeclareSettings therefore have to work without a tree
                // component.
                task = factory();
                if (task) task->DeclareSettings(schema);
            } catch (const std::exception& e) {
                Fail(path, "type \"" + node.type + "\" could not be made: " + e.what());
            }
            // Kept outside the try block: TreeFormatError is a std::exception too, so thrown
            // inside it would be caught and wrapped in a second message.
            if (!task) Fail(path, "type \"" + node.type + "\" made no task");
        }

        if (auto params = json.find("params"); params != json.end()) {
            if (!params->is_object()) Fail(path, "params are an object");
            for (const auto& [key, value] : params->items()) {
                const auto* entry = schema.Find(key);
                if (!entry) Fail(path, "unknown setting \"" + key + "\"");
                TreeAsset::Param param;
                if (value.is_object()) {
                    auto var = value.find("var");
                    // A JSON object here can only be a binding, and \"var\" must be its sole key:
                    // {\"var\": \"speed\", \"x\": 1} is refused.
                    if (var == value.end() || value.size() != 1) Fail(path, "setting \"" + key + "\" is a literal or {\"var\": name}");
                    if (!entry->shared) Fail(path, "setting \"" + key + "\" takes a literal, not a variable");
                    CheckName(*var, path, "the variable name", true);
                    param.variable = var->get<std::string>();
                    const auto* variable = FindVariable(asset, param.variable);
                    if (!variable) Fail(path, "setting \"" + key + "\" names an unknown variable \"" + param.variable + "\"");
                    // Relies on the alternatives of VariableValue standing in the same order as
                    // the VariableKind values; change both together. The kinds must match exactly,
                    // so an Int variable cannot feed a Float setting.
                    const auto kind = static_cast<VariableKind>(variable->value.index());
                    if (kind != entry->kind)
                        Fail(path, "setting \"" + key + "\" takes a " + std::string(VariableKindName(entry->kind)) + " but variable \"" +
                                       param.variable + "\" is a " + std::string(VariableKindName(kind)));
                } else {
                    if (auto problem = SettingsApplier::CheckLiteral(value, *entry)) Fail(path, *problem);
                    // Kept as JSON text, so a string keeps its quotes and the text \"2\" stays
                    // distinct from the number 2.
                    param.literalJson = value.dump();
                }
                node.params.emplace(key, std::move(param));
            }
        }
        // Needs the params stored above: they are applied to scratch values, so a count left out
        // is tested with its default. A count of 0 is refused unless forever is set.
        // TreeInstance::Build makes the same test, so keep the two in step.
        if (node.type == "Repeater") {
            NodeSettings values;
            SettingsApplier applier(node, nullptr);
            NodeTypes::Declare(NodeKind::Repeater, applier, values);
            if (!values.forever && values.count < 1) Fail(path, "setting \"count\" is at least 1");
        }

        std::size_t childCount = 0;
        const Json* children = nullptr;
        if (auto it = json.find("children"); it != json.end()) {
            if (!it->is_array()) Fail(path, "children are a list");
            children = &*it;
            childCount = it->size();
        }
        if (childCount < minChildren) Fail(path, "missing child");
        if (childCount > maxChildren) Fail(path, maxChildren == 0 ? "a task takes no children" : "a decorator takes one child");
        // Sized once before the loop, so the reference each recursive call holds to its child
        // stays valid.
        node.children.resize(childCount);
        for (std::size_t i = 0; i < childCount; ++i)
            ReadNode((*children)[i], path + "/children[" + std::to_string(i) + "]", depth + 1, node.children[i], asset);
    }

    // Counts over the whole recursion, so the limit applies to the tree and not to one level.
    std::size_t nodeCount_ = 0;
};

}  // namespace

// The base class is built before path_, so the message has used path by the time it is moved.
TreeFormatError::TreeFormatError(std::string path, const std::string& message)
    : std::invalid_argument(TreeReaderMessage(path, message)), path_(std::move(path)) {}

std::shared_ptr<TreeAsset> TreeReader::Parse(std::string_view text) {
    // Tested before parsing, so that oversized text costs no parsing work.
    if (text.size() > kMaxTextBytes)
        throw TreeFormatError("", "tree text of " + std::to_string(text.size()) + " bytes is over " + std::to_string(kMaxTextBytes));
    Json document;
    std::string error;
    // Each node nests two levels (itself and its children list), its params with a binding two more.
    const auto problem = Platform::Core::JsonText::Parse(text, kMaxDepth * 2 + 8, document, &error);
    if (problem == Platform::Core::JsonText::Problem::TooDeep) throw TreeFormatError("", "tree text is nested too deep");
    if (problem != Platform::Core::JsonText::Problem::None) throw TreeFormatError("", "malformed tree text: " + error);
    return TreeReaderPass().Read(document);
}

void TreeReader::EnsureRegistered() {
    // A function-local static is initialized once, even with concurrent callers, so repeated calls
    // register the type a single time.
    static bool registered = [] {
        Platform::Assets::AssetTypeRegistry::Register("BehaviorTree", [](const Platform::Assets::AssetSource& source) {
            auto asset = Parse(source.text);
            // An asset without a name takes its address as its name.
            if (asset->name().empty()) asset->SetName(source.address);
            return std::static_pointer_cast<Platform::Core::Object>(asset);
        });
        return true;
    }();
    (void)registered;
}

}  // namespace Platform::BehaviorTree
