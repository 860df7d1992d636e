/*
 * Lays out a dialog's frame around whatever content is added to the window. Construction places
 * the window first, then lets centring and after it filling override that place. The frame's
 * pieces are laid out in units of their own art, which resized() converts by the window's scale.
 */
#include "widgets/window.h"

#include "stage/stage.h"

namespace velbor {
namespace {

constexpr double plateHeight = 48;
constexpr double plateEnds = 44;

} // namespace

Window::Window(const Options& options)
    : closeBtn(
          add<CloseBtn>("closeBtn", {.size = {48, 48}, .onTap = options.onClose, .visible = bool{options.onClose}})),
      frameTop(options.frameTop),
      frameAtStageSize(options.frameAtStageSize) {
    place(options);
    // Its scale is known only now.
    resized();
    if (options.centred)
        setPos(Stage::bounds.center() - QPointF{width(), height()} * scale() / 2);
    if (options.fills)
        fill(*options.fills);
    setTitle(options.title);
    setTaps(Taps::solid);
    setModal(options.modal);
}

QRectF Window::placed(QPointF at, QSizeF size, QSizeF scale) {
    return QRectF{at, QSizeF{size.width() * scale.width(), size.height() * scale.height()}} & Stage::bounds;
}

void Window::fill(const QRectF& area) {
    // The tighter side sets the scale and the other side grows: a 600 by 400 window in a 1200 by
    // 600 area is drawn at 1.5 and becomes 800 by 400.
    const double drawn = std::min(area.width() / width(), area.height() / height());
    // The scale goes first because resized() reads it.
    setScale(drawn);
    setSize(area.size() / drawn);
    setPos(area.topLeft());
}

void Window::centreContentAcross() {
    std::vector<Node*> content = childNodes();
    std::erase_if(
        content, [this](const Node* child) { return child == &background || child == &moveq || child == &closeBtn; });
    QRectF covered;
    for (const Node* child : content)
        if (child->isVisible())
            covered |= child->areaInParent();
    // Hidden children don't count towards the covered width but move along with the rest. In a
    // window 800 wide, content from 24 to 576 shifts by 100.
    const double shift = (width() - covered.width()) / 2 - covered.left();
    for (Node* child : content)
        child->moveBy(shift, 0);
}

void Window::setTitle(const QString& title) {
    titleLabel.setText(title);
    moveq.setVisible(!title.isEmpty());
}

void Window::resized() {
    // The frame's pieces are laid out in units of its art.
    const double art = frameAtStageSize ? 1 / scale() : 1;
    for (Node* piece : std::initializer_list<Node*>{&background, &moveq, &closeBtn})
        piece->setScale(art);
    background.setPos(0, frameTop);
    background.setSize(QSizeF{width(), height() - frameTop} / art);
    // The plate is at most 300 wide and otherwise leaves 120 units free.
    moveq.setSize({std::min(300.0, width() / art - 120), plateHeight});
    moveq.setPos((width() - moveq.width() * art) / 2, frameTop + 2 * art);
    titleLabel.setPos(plateEnds, -2);
    titleLabel.setSize({moveq.width() - 2 * plateEnds, plateHeight});
    closeBtn.setPos(width() - 54 * art, frameTop + 5 * art);
}

} // namespace velbor
