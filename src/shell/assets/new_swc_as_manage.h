#pragma once

#include "shell/assets/game_sprite.h"

namespace velbor {

/// A figure on the map: an NPC, an exit, a marker or an arrow. A default clip stands in until its file has arrived.
/// It may idle with random pauses, and carries a shadow, a name plate, a talk bubble and a task marker.
class NewSwcASManage : public Node {
public:
    /// The id of the one figure that is never destroyed or made again.
    static constexpr auto cityExit = "CityExit";
    static constexpr int noTask = -1;

    struct Options {
        QPointF at{};
        QSizeF size{};
        ClipClass of{};
        /// Whether it takes pointer input at all.
        bool isMouse = false;
        /// Whether it idles, facing left or right at random.
        bool ismcDirection = false;
        /// Whether its clip stays stopped.
        bool stopAction = false;
        double scale = 1;
        bool visible = true;
    };

    NewSwcASManage() : NewSwcASManage(Options{}) {}
    explicit NewSwcASManage(const Options& options);

    /// Shows the figure of that id, or the default clip while the figure loader fetches it.
    void onlyCreateMC(const QString& cid);
    void onlyDestroyMC();
    /// A figure's file has arrived: swaps it in if it is the one awaited.
    void changeMoveClass(const QString& cid);
    void removeMySelf();

    /// Null while it has no clip.
    Clip* getCurrentMC() const { return _getMC.get(); }
    /// The label if the clip has it, else "".
    QString searchFrameLabel(const QString& frameLabel) const;

    /// Starts the idling of a figure that idles.
    void setNpcDirection();
    /// At the end of a stand cycle: plays it again, at once or after a pause.
    void setLoopActionFun(Clip& mc, const QString& framelabel, bool isRadomLoopAction = true);

    /// Makes the shadow (yingzi), 28 above the point. Every later clip gets one at the origin.
    void createYingZi(double posX = 0, double posY = 0);
    /// Hangs a name plate below a point of the clip, and of every later one.
    void createNPCNameText(const QString& textValue, double posX = 0, double posY = 0);
    /// Where the name on that plate stands on the stage; empty without one.
    QRectF nameOnStage() const { return nameText ? nameText->areaOnStage() : QRectF{}; }
    /// Makes the talk bubble (duihua kuang), hidden.
    void duihuaKuangMC();

    /// Makes room for the task marker, small and low or full size and high; until then no marker shows.
    void initTaskContainer(bool scale = true);
    /// The main-task state and the side-task state: 1 on offer, 2 ready to hand in, 3 under way.
    void showTaskStatus(int status);
    void showTaskStatusEx(int status);

    QString classid;
    bool isDefault = false;
    bool isMCDirection = false;
    Weak<Clip> yingziMC;
    Weak<GameSprite> duihuaKuang;
    QString npcName;
    int currTaskStatus = noTask;

    // Kept for the map.
    int areaMapTargetId = 0;
    QPointF thisPoint;
    QString areaBtnName;
    int taskPos = 0;

private:
    void showFigure(const ClipClass& figure);
    void addShadow(QPointF at);
    void addNamePlate();
    /// Whether the marker changed.
    bool updateTaskMarker();

    Weak<Clip> _getMC;
    bool staysStopped = false;
    bool hasShadow = false;
    std::optional<QPointF> namePlateAt;
    Weak<Node> namePlate;
    Weak<Node> nameText;

    /// Chosen once, so that a figure does not turn round when its clip is made again.
    std::optional<bool> facesLeft;
    int loopcount = 1;
    int loopindex = 0;

    Weak<Clip> taskMarker;
    int sideTaskStatus = noTask;
    int shownTaskStatus = noTask;
};

} // namespace velbor
