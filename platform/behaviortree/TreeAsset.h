#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviortree/SharedVariable.h"
#include "platform/core/Object.h"

namespace Platform::BehaviorTree {

// A tree as read from its asset: variables with their starting values and the node graph. It is
// shared by every tree component that runs it; each component makes its own instance.
class TreeAsset : public Platform::Core::Object {
public:
    struct Param {
        // Either a literal (JSON text of a number, bool or string) or a binding to a variable.
        std::string literalJson;
        std::string variable;  // non-empty for {"var": name}
    };
    struct Node {
        std::string type;
        std::string name;
        std::string path;  // where it stands in the asset, for messages: "root/children[1]"
        std::map<std::string, Param> params;
        std::vector<Node> children;
    };
    struct Variable {
        std::string name;
        VariableValue value;
    };

    std::vector<Variable> variables;
    Node root;
};

}  // namespace Platform::BehaviorTree
