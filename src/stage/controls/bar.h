#pragma once

#include "stage/label.h"
#include "stage/picture.h"

namespace velbor {

/// Shows a share of a whole, with an optional text over it.
class Bar : public Node {
public:
    struct Options {
        QPointF at{};
        QSizeF size{200, 20};
        /// "barGreen", "barRed", "barBlue", "barBrass" or any picture.
        QString skin = "barGreen";
        QString track = "barTrack";
        TextStyle style = theme::overlay;
        /// How many pixels past full the fill may run; beyond full it stretches.
        double overrun = 0;
        double scale = 1;
        bool visible = true;
    };

    explicit Bar(const Options& options);

    /// Never less than empty nor more than full, or than the overrun allows; a maximum of 0 gives an empty bar.
    void setValue(double current, double maximum = 1);
    /// Uncovers that many pixels of the fill, within the bar.
    void setFilledWidth(double pixels);
    double fraction() const { return share; }
    double filledWidth() const { return window.width(); }
    void setText(const QString& text) { caption.setText(text); }
    void setSkin(const QString& skin) { fill.setSource(skin); }

private:
    double share = 0;
    double overrun;
    Picture& track;
    Node& window = add<Node>("window");
    Picture& fill;
    Label& caption;
};

} // namespace velbor
