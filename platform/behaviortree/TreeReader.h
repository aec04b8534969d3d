#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/behaviortree/TreeAsset.h"

namespace Platform::BehaviorTree {

// Refused tree text: the message starts with the path of the first bad node ("root/children[2]:
// unknown type \"Foo\"").
class TreeFormatError : public std::invalid_argument {
public:
    TreeFormatError(std::string path, const std::string& message);
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Reads tree assets written as JSON (the format is in docs/behaviour-trees.md). Bounded in size,
// depth and node count; refuses an unknown type or setting, a variable of the wrong kind, a
// missing child or a composite without children. Game tasks must be registered before.
class TreeReader {
public:
    static constexpr std::size_t kMaxTextBytes = 256 * 1024;
    static constexpr int kMaxDepth = 32;
    static constexpr std::size_t kMaxNodes = 2048;
    static constexpr std::size_t kMaxVariables = 128;
    static constexpr std::size_t kMaxNameLength = 128;

    // Throws TreeFormatError.
    static std::shared_ptr<TreeAsset> Parse(std::string_view text);

    // Lets the asset system load "BehaviorTree" catalog entries.
    static void EnsureRegistered();
};

}  // namespace Platform::BehaviorTree
