#pragma once
#include <string>
#include <vector>

namespace Orvik::UI::Input {

// Control paths without duplicates, in the order they were first added.
class InputPathSet {
public:
    InputPathSet() = default;
    explicit InputPathSet(const std::vector<std::string>& paths);

    // False when the path is already there.
    bool Add(const std::string& path);
    bool Contains(const std::string& path) const;
    std::size_t size() const { return paths_.size(); }
    bool empty() const { return paths_.empty(); }
    const std::vector<std::string>& Items() const { return paths_; }
    auto begin() const { return paths_.begin(); }
    auto end() const { return paths_.end(); }

private:
    std::vector<std::string> paths_;
};

}  // namespace Orvik::UI::Input
