#pragma once

#include "widgets/buttons.h"

namespace velbor {

/// The frame of a dialog: background, title plate and close button ("closeBtn"). Taps do not fall through it.
/// Content has room from `Window::margin` at the sides and the foot, and from `Window::top` down.
class Window : public Node {
public:
    static constexpr double margin = 24;
    static constexpr double top = 60;

    struct Options {
        QPointF at{};
        QSizeF size{};
        QString title{};
        /// Without one there is no close button.
        Action onClose{};
        /// Stands in the middle of the stage, whatever `at` says.
        bool centred = false;
        bool modal = false;
        double scale = 1;
        bool visible = true;
    };

    explicit Window(const Options& options);

    void setTitle(const QString& title);
    CloseBtn& closeButton() { return closeBtn; }

protected:
    void resized() override;

private:
    Picture& background = add<Picture>("background", {.source = "window"});
    /// The title strip along the top edge.
    Picture& moveq = add<Picture>("moveq", {.source = "titleBar"});
    Label& titleLabel = moveq.add<Label>("title", {.style = theme::title, .align = Align::centre});
    CloseBtn& closeBtn;
};

} // namespace velbor
