#pragma once

#include "screens/main/main_texts.h"
#include "widgets/window.h"

namespace velbor {

/// A modal window in the middle of the stage, with a picture behind its controls.
class GiftWindow : public Window {
public:
    void open();
    void close();

protected:
    struct Look {
        QSizeF size{};
        /// The key of its title; without one it has no title plate.
        const char* title = nullptr;
        /// Lies at the top left corner of the content, or where it is put.
        QString picture{};
        QPointF pictureAt{margin, top};
        bool hasCloseButton = true;
        /// Where it stands, and at what scale; in the middle of the stage without a place.
        std::optional<QPointF> at{};
        double scale = 1;
        /// Where the frame's art begins, down from its corner.
        double frameTop = 0;
    };

    explicit GiftWindow(const Look& look);

    /// A button whose caption is the text of its name. A prominent one is what the window is there for.
    Button& addButton(
        const QString& name, QPointF at, Action action, bool isProminent = false, int labelSize = theme::button.size);
    /// Called after every closing.
    virtual void closed() {}
};

} // namespace velbor
