#include "widgets/window.h"

#include "stage/stage.h"

namespace velbor {
namespace {

constexpr double plateHeight = 48;
constexpr double plateEnds = 44;

} // namespace

Window::Window(const Options& options)
    : closeBtn(
          add<CloseBtn>("closeBtn", {.size = {48, 48}, .onTap = options.onClose, .visible = bool{options.onClose}})) {
    place(options);
    if (options.centred)
        setPos(Stage::bounds.center() - QPointF{width(), height()} * scale() / 2);
    setTitle(options.title);
    setTaps(Taps::solid);
    setModal(options.modal);
}

void Window::setTitle(const QString& title) {
    titleLabel.setText(title);
    moveq.setVisible(!title.isEmpty());
}

void Window::resized() {
    background.setSize(size());
    moveq.setSize({std::min(300.0, width() - 120), plateHeight});
    moveq.setPos((width() - moveq.width()) / 2, 2);
    titleLabel.setPos(plateEnds, -2);
    titleLabel.setSize({moveq.width() - 2 * plateEnds, plateHeight});
    closeBtn.setPos(width() - 54, 5);
}

} // namespace velbor
