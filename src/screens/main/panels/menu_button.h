#pragma once

#include "stage/controls/button.h"

namespace velbor {

/// A picture button whose label is a caption on the plaque at its foot.
class MenuButton : public Button {
public:
    explicit MenuButton(const Options& options);

    const QString& caption() const { return plaque.text(); }
    const QString& picture() const { return pictureName; }

private:
    QString pictureName;
    Label& plaque = add<Label>("caption", {.style = theme::body.sized(16), .align = Align::centre});
};

} // namespace velbor
