#pragma once
#include <string>

namespace Orvik {

// A virtual currency by its code, with the name players see.
class VirtualCurrencyType {
public:
    explicit VirtualCurrencyType(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // The code itself for a currency without a name of its own ("RC" among them).
    std::string DisplayName() const;
    // Paid and free premium currency counted together.
    bool IsComposite() const { return name_ == "TS"; }

    friend bool operator==(const VirtualCurrencyType&, const VirtualCurrencyType&) = default;

private:
    std::string name_;
};

}  // namespace Orvik
