#pragma once

#include "widgets/buttons.h"

#include <optional>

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
        /// Fills this rectangle of the stage, drawn alike both ways as large as its tighter side allows and grown
        /// along the other side to fill it; `at`, `scale` and `centred` give way to it.
        std::optional<QRectF> fills{};
        /// How far down the frame's art begins; what lies above it is clear, as the band of a screen that is laid out
        /// to reach above the stage's top edge.
        double frameTop = 0;
        /// Draws the frame's art (its ground, title plate and close button) as large on the stage as a window's at
        /// scale 1, whatever `scale` says: for a window whose layout is drawn larger than it is laid out.
        bool frameAtStageSize = false;
    };

    explicit Window(const Options& options);

    /// Where a screen laid out at `size` stands when its corner is put at `at` and it is drawn `scale` times as large
    /// across and down: its rectangle on the stage, cut to the stage.
    static QRectF placed(QPointF at, QSizeF size, QSizeF scale);

    void setTitle(const QString& title);
    /// Moves what it holds, all alike, so that it stands in the middle across: for a window that was widened to
    /// fill its place.
    void centreContentAcross();
    CloseBtn& closeButton() { return closeBtn; }
    const CloseBtn& closeButton() const { return closeBtn; }

protected:
    void resized() override;

private:
    void fill(const QRectF& area);

    Picture& background = add<Picture>("background", {.source = "window"});
    /// The title strip along the top edge.
    Picture& moveq = add<Picture>("moveq", {.source = "titleBar"});
    Label& titleLabel = moveq.add<Label>("title", {.style = theme::title, .align = Align::centre});
    CloseBtn& closeBtn;
    double frameTop = 0;
    bool frameAtStageSize = false;
};

} // namespace velbor
