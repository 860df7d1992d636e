#pragma once

#include "stage/controls/button.h"

namespace velbor {

/// The small button that folds and unfolds a section of a list.
class FoldToggle final : public Button {
public:
    /// `onTap` runs after the state has changed.
    explicit FoldToggle(const Options& options) : Button({.at = options.at, .skin = "Shrinkage"}) {
        onTap([this, changed = options.onTap] {
            setFolded(!folded);
            changed();
        });
    }

    bool isFolded() const { return folded; }
    void setFolded(bool fold) {
        folded = fold;
        setSkin(fold ? "Extension" : "Shrinkage");
    }

private:
    bool folded = false;
};

} // namespace velbor
