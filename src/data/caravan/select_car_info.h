#pragma once

#include "core/lifetime.h"
#include "core/value.h"

namespace velbor {

/// A vehicle that stands idle and can be sent on a run.
struct FreeVehicle {
    QString sead_id;
    /// Its kind, as the server wrote it.
    QString carID;
    QString carName;
    int maxSpace = 0;
    int speed = 0;
    int maxLicheng = 0;
    /// The mileage (licheng) that it has run.
    int currLicheng = 0;
    int curroil = 0;
    /// The start (qibu) fee, and the running (yunxing) fee for a unit of mileage.
    int qibuPrice = 0;
    int yunxingPrice = 0;

    void init(const Value& row) {
        *this = {row[0].toString(), row[1].toString(), row[2].toString(), row[3].toInt(), row[4].toInt(),
            row[5].toInt(), row[6].toInt(), row[8].toInt(), row[13].toInt(), row[14].toInt()};
    }
    qint64 mileageLeft() const { return qint64{maxLicheng} - currLicheng; }
};

/// The vehicle picked for the run being set up.
struct SelectCarInfo : FreeVehicle, PerLogin<SelectCarInfo> {
    void select(const FreeVehicle& vehicle) { FreeVehicle::operator=(vehicle); }
};

} // namespace velbor
