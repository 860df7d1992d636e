/*
 * Two nodes that paint themselves on request: one from a few plain properties, which yield a key
 * for its picture, the other through a function given at construction.
 */
#pragma once

#include "stage/drawn.h"

namespace velbor {

/// A flat rectangle or ellipse.
class Box : public Drawn {
public:
    struct Options {
        QPointF at{};
        QSizeF size{};
        Rgb fill = 0;
        double fillAlpha = 1;
        Rgb border = 0;
        double borderWidth = 0;
        // Rounds the corners of a rectangle; an ellipse is drawn without it.
        double radius = 0;
        bool ellipse = false;
        double scale = 1;
        bool visible = true;
    };

    explicit Box(const Options& options);

    void setFill(Rgb colour, double alpha = 1);
    void setBorder(Rgb colour, double width);

protected:
    void resized() override;
    void draw(QPainter& painter) const override;

private:
    // Its colours, border and shape are read at each drawing, but the size comes from the node, so
    // `size` here may be out of date.
    Options look;
};

/// Whatever a function paints within the node's size. Call `repaint` when it would paint something else.
class Drawing : public Drawn {
public:
    struct Options {
        QPointF at{};
        QSizeF size{};
        std::function<void(QPainter&)> paint{};
        double scale = 1;
        bool visible = true;
    };

    explicit Drawing(const Options& options) : painting(options.paint) { place(options); }

    // Gives no key, unlike `Box`, as nothing here can tell what the function would paint.
    void repaint() { redraw({{}, size()}); }

protected:
    void resized() override { repaint(); }
    void draw(QPainter& painter) const override { painting(painter); }

private:
    std::function<void(QPainter&)> painting;
};

} // namespace velbor
