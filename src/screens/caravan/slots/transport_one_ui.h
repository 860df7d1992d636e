#pragma once

#include "screens/caravan/caravan_parts.h"
#include "screens/caravan/slots/zuv_queue.h"
#include "stage/clip.h"
#include "stage/controls/button.h"
#include "widgets/wupin.h"

namespace velbor {

/// The row of one parking slot: shows its state, runs its countdown and sends its requests.
class TransportOneUI final : public Node {
public:
    explicit TransportOneUI(int parknum);

    /// Returns to the look of a slot without a seat, in the house now viewed.
    void init();
    void setUpdatedata(const SlotRecord& data);
    /// Stops the countdown and the clips, and takes no taps until the next record.
    void queclear();

private:
    using Service = void (*)(int ownerId, const QString& seatId);

    Button& addAction(const QString& name, const char* labelKey, const QString& skin, Action action);
    Label& addRemark(const QString& name, const char* key, const TextStyle& style, QRectF box);
    Button& addLamp(const QString& name, int socket, const char* labelKey, Action action);
    Action request(Service send);
    void listenToVehicle();
    void listenToTrip();

    void showState();
    void showVehicle();
    void showTrip();

    void onBuyPark();
    void onBuyCar();
    void onStart();
    void onSpeedUp();
    void onCollect();

    ZUVQueue queue;
    Timer countdown{*this, 1s, [this] {
                        queue.tick();
                        showState();
                    }};

    Picture& plate = add<Picture>("plate", {.size = {714, 74}, .source = "images/Transport/bay.png"});
    Picture& lock = add<Picture>("lock", {.at = {92, 17}, .size = {40, 40}, .source = "images/icons/lock.png"});
    VehiclePicture& carimg = add<VehiclePicture>("carimg", {.at = {50, 2}, .size = {124, 70}});

    Label& parktip = addRemark("parktip", "slotLocked", theme::caption, {196, 0, 220, 74});
    Button& newPark = addAction("newPark", "slotBuy", "publicBut", [this] { onBuyPark(); });
    Label& buytip = addRemark("buytip", "slotEmpty", theme::body, {196, 0, 220, 74});
    Button& buycar = addAction("buycar", "slotBuyVehicle", "publicBut", [this] { onBuyCar(); });
    Label& idletip = addRemark("idletip", "slotIdle", theme::good, {196, 0, 220, 74});
    Button& bg = addAction("bg", "slotStart", "bigBtnStyle", [this] { onStart(); });
    Label& friendcar = addRemark("friendcar", "slotReserved", theme::highlight, {424, 0, 270, 74});
    Label& badcar = addRemark("badcar", "slotWornOut", theme::warning, {196, 0, 480, 74});
    Label& timelimit = add<Label>("timelimit", {.at = {196, 42}, .size = {220, 24}, .style = theme::note});

    Node& jiaoyimsg = add<Node>("jiaoyimsg", {.at = {186, 4}, .size = {400, 66}});
    Picture& kuang = jiaoyimsg.add<Picture>("kuang", {.size = {400, 66}, .source = "row_selected", .visible = false});
    wupin& goodsimg = jiaoyimsg.add<wupin>("goodsimg", {.at = {6, 5}, .size = {56, 56}});
    Label& startEnd =
        jiaoyimsg.add<Label>("startEnd", {.at = {74, 4}, .size = {196, 28}, .style = theme::value.sized(20).bold()});
    Label& times = jiaoyimsg.add<Label>(
        "times", {.at = {272, 4}, .size = {120, 28}, .style = theme::highlight.sized(20), .align = Align::right});
    Clip& goodsRoad = jiaoyimsg.add<Clip>("goodsRoad", {.at = {74, 48}, .of = builtinClip("goodsRoad")});

    // An arrived caravan's coins hop where its second lamp stands; one that calls for maintenance stands over them.
    Clip& getMoney = add<Clip>("getMoney", {.at = {680, 38}, .of = builtinClip("getMoney")});
    Node& psState = add<Node>("psState", {.at = {594, 4}});
    Button& jiasu = addLamp("jiasu", 0, "lampSpeedUp", [this] { onSpeedUp(); });
    Button& weishi;
    Button& baoyang;
    Button& weixiu;

    // Where its first lamp stands, which is out once it has arrived.
    Button& getmoney = add<Button>("getmoney", {.at = {588, 13},
                                                   .size = {62, 48},
                                                   .label = caravanText("slotCollect"),
                                                   .skin = "bigBtnStyle",
                                                   .onTap = [this] { onCollect(); }});
};

/// Asks the player whether that seat's caravan should arrive at once, for gold.
void offerSpeedUp(const QString& seatId, const QString& question);

} // namespace velbor
