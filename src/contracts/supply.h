#pragma once

namespace velbor {

/// The supply screen, "AutoSupply". No such screen is shipped.
class IAutoSupply {
public:
    virtual ~IAutoSupply() = default;
    /// The role's supply counts have changed.
    virtual void showData() = 0;
};

} // namespace velbor
