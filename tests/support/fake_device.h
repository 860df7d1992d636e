#pragma once

#include "platform/device.h"

#include <QStringList>

#include <list>

namespace velbor {

/// Puts in a device that only records what it is asked to do.
struct FakeDevice {
    struct Sound {
        QString path;
        double volume = 0;
        int times = 0;
        bool isStopped = false;
    };
    struct Record {
        std::list<Sound> sounds;
        QStringList openedAddresses;
        /// Each call's name as the key, its arguments as the value.
        std::vector<Value::Member> hostPageCalls;
        bool hasHostPage = false;
        bool isKeptAwake = false;
        bool hasExited = false;
    };

    FakeDevice();
    Record* operator->() const { return record.get(); }

private:
    std::shared_ptr<Record> record = std::make_shared<Record>();
};

} // namespace velbor
