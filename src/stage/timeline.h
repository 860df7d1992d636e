#pragma once

#include "core/value.h"

#include <QHash>
#include <QStringList>
#include <QTransform>

#include <map>
#include <span>

namespace velbor {

/// Where a layer stands on one frame.
struct LayerPose {
    QString part{};
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;

    QTransform transform() const { return QTransform::fromTranslate(x, y).rotate(rotation).scale(scaleX, scaleY); }
};

/// What a clip does on reaching a frame.
struct FrameAction {
    enum class Kind { play, stop, sendToParent, sendToSelf, setFlag };

    Kind kind = Kind::stop;
    /// The event or the flag.
    QString name{};
    /// The frame to play from, or the flag's new value.
    int argument = 0;
    QString ifFlag{};
    QString unlessFlag{};
};

/// The frames, labels, actions and layers of one kind of clip. Frames count from 1.
class Timeline {
public:
    class Layer {
    public:
        explicit Layer(const Value& description);
        /// Nothing while the layer is absent.
        std::optional<LayerPose> poseAt(int frame) const;
        /// Every drawing that the layer ever shows.
        QStringList parts() const;

        /// Set when the layer holds a child clip, of the class `clip`.
        QString name;
        QString clip;

    private:
        struct Key {
            int frame;
            bool tween;
            LayerPose pose;
        };
        std::vector<Key> keys;
    };

    explicit Timeline(const Value& description);

    int frameCount() const { return frames; }
    const QStringList& labels() const { return labelNames; }
    /// 0 when there is no such label.
    int frameOf(const QString& label) const { return labelFrames.value(label); }
    /// The last label at or before a frame.
    QString labelAt(int frame) const;
    std::span<const FrameAction> actionsAt(int frame) const;
    /// The frame whose pose shows on `frame`: a pose may be held for several.
    int posedFrame(int frame) const;
    const std::vector<Layer>& layers() const { return ownLayers; }

private:
    FrameAction readAction(const Value& description) const;

    int frames;
    int hold;
    QStringList labelNames;
    QHash<QString, int> labelFrames;
    std::map<int, QString> labelsByFrame;
    std::map<int, std::vector<FrameAction>> actions;
    std::vector<Layer> ownLayers;
};

} // namespace velbor
