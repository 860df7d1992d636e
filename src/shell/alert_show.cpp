#include "shell/alert_show.h"

#include "core/timer.h"
#include "shell/bundle.h"
#include "stage/controls/button.h"
#include "stage/stage.h"

namespace velbor {
namespace {

constexpr QSizeF boxSize{566, 176};
constexpr Bundle text{"utils"};

Button::Options bigButton(double x, Action onTap) {
    return {.at = {x, 112},
        .size = {120, 46},
        .skin = "bigBtnStyle",
        .style = theme::button.sized(24).coloured(theme::white),
        .onTap = std::move(onTap)};
}

/// The box with a text and two buttons.
class AlertShowUICom : public Node {
public:
    AlertShowUICom(const QString& content, const AlertOptions& options)
        : Node({.size = boxSize}), options(options), caller(options.owner ? options.owner->lifeline() : Lifeline{}) {
        _textArea.setText(content);
        _sureBtn.setLabel(options.sureLabel.isEmpty() ? text("UtilsBtn0") : options.sureLabel);
        _cancalBtn.setLabel(options.cancelLabel.isEmpty() ? text("UtilsBtn1") : options.cancelLabel);
        setTaps(Taps::solid);
        setModal(true);
    }

    /// Whether a new box would say nothing that this one, still open, does not say already.
    bool repeats(const QString& content, const AlertOptions& next) const {
        const bool hasActions = next.callback || next.onSure || next.onCancel;
        return !hasActions && content == _textArea.text() && next.sureLabel == options.sureLabel &&
               next.cancelLabel == options.cancelLabel;
    }

    /// The look of a notice: the text alone, in yellow.
    void setInfoMode() {
        _bg.hide();
        _textArea.setStyle(TextStyle{.size = 32, .colour = 0xFFFF00}.outlined());
    }

private:
    void answer(const Action& action) {
        run(action);
        DeleteMySelf();
    }

    void DeleteMySelf() {
        remove();
        run(options.callback);
    }

    void run(const Action& action) const {
        if (action && (!options.owner || caller))
            action();
    }

    AlertOptions options;
    Lifeline caller;
    Picture& _bg = add<Picture>("_bg", {.size = boxSize, .source = "images/publicImage/3331.png"});

protected:
    Label& _textArea = add<Label>("_textArea", {.at = {30, 18},
                                                   .size = {506, 90},
                                                   .style = theme::value.sized(28).outlined(),
                                                   .align = Align::centre,
                                                   .wrap = true,
                                                   .middle = true});
    // Both are the big public button, whose look lies below the widgets.
    Button& _sureBtn = add<Button>("_sureBtn", bigButton(133, [this] { answer(options.onSure); }));
    Button& _cancalBtn = add<Button>("_cancalBtn", bigButton(313, [this] { answer(options.onCancel); }));
};

/// The notice that goes by itself: the box in its info mode, without buttons. It lets taps through.
class Notice final : public AlertShowUICom {
public:
    Notice() : AlertShowUICom({}, {}) {
        setModal(false);
        setTaps(Taps::none);
        setInfoMode();
        _sureBtn.hide();
        _cancalBtn.hide();
        // A notice may run long, so it takes the width of the stage's middle, and the box's whole height.
        _textArea.place(
            Node::Options{.at = {(boxSize.width() - noticeWidth) / 2, 0}, .size = {noticeWidth, boxSize.height()}});
        shade.sendToBack();
        showTimer.start();
    }

    void showText(const QString& content) {
        _textArea.setText(content);
        // Yellow text alone is lost over a busy screen.
        shade.setSize(_textArea.textSize() + QSizeF{56, 24});
        shade.centreOn(QPointF{boxSize.width(), boxSize.height()} / 2);
        bringToFront();
    }

private:
    static constexpr double noticeWidth = 800;

    Picture& shade = add<Picture>("shade", {.source = "shade"});
    Timer showTimer{*this, 1500ms, [this] { remove(); }, Timer::once};
};

struct CurrentNotice : PerRun<CurrentNotice> {
    Weak<Notice> infoWindow;
};

/// The boxes that are open, so that a refusal that comes again and again stands once.
struct OpenBoxes : PerRun<OpenBoxes> {
    std::vector<Weak<AlertShowUICom>> boxes;
};

} // namespace

Lifeline AlertShow::pop(const QString& content, const AlertOptions& options) {
    auto& boxes = OpenBoxes::get().boxes;
    std::erase_if(boxes, [](const Weak<AlertShowUICom>& box) { return !box; });
    for (const auto& box : boxes)
        if (box->repeats(content, options))
            return box->lifeline();
    return open(content, options)->lifeline();
}

Weak<Node> AlertShow::open(const QString& content, const AlertOptions& options) {
    auto& box = Stage::get().popUps().add<AlertShowUICom>("alert", content, options);
    box.centreOnStage();
    OpenBoxes::get().boxes.emplace_back(&box);
    return &box;
}

void AlertShow::info(const QString& content) {
    auto& infoWindow = CurrentNotice::get().infoWindow;
    if (!infoWindow) {
        infoWindow = &Stage::get().popUps().add<Notice>("notice");
        infoWindow->centreOnStage();
    }
    infoWindow->showText(content);
}

} // namespace velbor
