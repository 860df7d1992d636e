#pragma once

#include "stage/label.h"
#include "stage/picture.h"

namespace velbor {

/// A push button: a skin with a label on it. However small it is drawn, it takes taps over 44 by 44 stage pixels.
/// Disable it with `setEnabled(false)`.
class Button : public Node {
public:
    struct Options {
        QPointF at{};
        /// By default the skin's own.
        QSizeF size{};
        QString label{};
        /// A skin's name or a picture's path; "" makes it an invisible area.
        QString skin = "publicBut";
        TextStyle style = theme::button;
        Action onTap{};
        double scale = 1;
        bool visible = true;
    };

    Button() : Button(Options{}) {}
    explicit Button(const Options& options);

    void setLabel(const QString& text) { face.setText(text); }
    Label& label() { return face; }
    void setSkin(const QString& skin);
    /// Shows the skin's selected state, as the current tab does.
    void setSelected(bool selected);
    bool isSelected() const { return chosen; }

protected:
    void resized() override;
    bool stopsPointerAt(QPointF point) const override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void showState();

    QString skinName;
    bool chosen = false;
    bool isDown = false;
    Picture& plate = add<Picture>("skin");
    Label& face;
};

} // namespace velbor
