#pragma once

#include "shell/bundle.h"
#include "widgets/window.h"

namespace velbor {

/// The shared dialogs' texts are sized in points of a layout that is drawn at twice its size.
constexpr int dialogTextSize(int points) {
    return 2 * points;
}

/// The frame that the shared dialogs wear: a modal window that is filled anew and shown again and again.
class CommonDialog : public Window {
public:
    /// Shows it over everything else that its parent holds.
    void open();
    void close() { hide(); }
    bool isOpen() const { return isShown(); }

protected:
    static constexpr Bundle text{"common"};
    static constexpr QSizeF buttonSize{160, 50};
    /// The size of a question, or of what an item is used for.
    static constexpr int questionSize = dialogTextSize(14);

    struct Frame {
        /// On the stage; without one it stands in the middle.
        std::optional<QPointF> at{};
        QSizeF size{};
        /// A key of the bundle "common".
        const char* title = nullptr;
        bool hasCloseButton = false;
        /// How many times as large as its layout it is drawn. Its measures are the layout's; the frame, the well and
        /// the foot's buttons are our art, drawn as large as in any other dialog.
        double drawnAt = 1;
    };

    /// The foot has room for one button in the middle, or for two.
    enum class Foot { left, middle, right };

    explicit CommonDialog(const Frame& frame);

    /// Adds the dark well that holds the content, as wide as the window allows.
    Picture& addWell(double y, double wellHeight);
    Button& addConfirm(const QString& name, Foot place, const QString& label, Action action);
    Button& addCancel(const QString& name, const QString& label);

    /// Closes it, with the sound of a confirmation.
    void closeConfirmed();
    /// What the cancel and close buttons do: closes it, with the closing sound.
    virtual void cancel();
    /// Runs before it shows for the first time.
    virtual void firstShowing() {}

private:
    QPointF footPlace(Foot place) const;
    /// The scale of our art within its layout.
    double artScale() const { return 1 / scale(); }

    std::optional<QPointF> stagePlace;
    bool wasShown = false;
};

} // namespace velbor
