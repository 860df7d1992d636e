#pragma once

#include "stage/label.h"
#include "stage/picture.h"

namespace velbor {

/// A box that a tap ticks and unticks, with a label to its right.
class CheckBox : public Node {
public:
    struct Options {
        QPointF at{};
        /// By default 44 high, and as wide as box and label.
        QSizeF size{};
        QString label{};
        bool checked = false;
        /// Round, and only ever ticked by a tap: whoever holds the group unticks the others.
        bool radio = false;
        TextStyle style = theme::body;
        /// Called when the player has changed it.
        std::function<void(bool checked)> onChange{};
        double scale = 1;
        bool visible = true;
    };

    CheckBox() : CheckBox(Options{}) {}
    explicit CheckBox(const Options& options);

    bool isChecked() const { return checked; }
    void setChecked(bool value);
    void setLabel(const QString& text) { caption.setText(text); }
    QRectF area() const override;

    Signal<bool> changed;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    bool radio;
    bool checked = false;
    Picture& box;
    Label& caption;
};

} // namespace velbor
