#pragma once

#include "contracts/caravan_replies.h"
#include "screens/caravan/slots/income_floats.h"
#include "screens/caravan/slots/transport_one_ui.h"
#include "stage/row.h"
#include "widgets/window.h"

namespace velbor {

/// The five parking slots of the viewed house. It applies every reply that changes one, and words the refusals.
class TransportUI final : public Window, public IParkingSlots {
public:
    TransportUI();

    void queueListBack(const Value& data) override;
    void jianlijiaoyi(const Value& target) override;
    void setParkdata(const Value& target) override;
    void setBuyCardata(const Value& target) override;
    void delCarBack(const Value& target) override;
    void delJiaoyiBack(const Value& target) override;
    void JieSuanComplete(const Value& target) override;

    /// Shows each record of a reply in its row.
    void setqueuedata(const Value& data);
    /// Keeps the records of a reply in place of those of the same seats; a seat that the house does not hold is not
    /// added.
    void reSetData(const Value& data);
    /// Both; false when the reply has no records.
    bool apply(const Value& data);
    /// Stills the rows while the screen is closed.
    void clearCar();

private:
    void showRecords(const std::vector<SlotRecord>& records);
    void onClose();

    /// The house's seats, as the server last described them.
    std::vector<SlotRecord> qdata;
    Row<TransportOneUI>& ps =
        add<Row<TransportOneUI>>("ps", {.at = {18, 61}, .count = parkingSlotCount, .rowPitch = 77});
    SettlementLayer& settlements = add<SettlementLayer>("settlements");
};

} // namespace velbor
