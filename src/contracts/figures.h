#pragma once

#include <QString>

namespace velbor {

/// A screen that draws stand-ins until a figure's file has arrived: the map and the set-army screen.
class IFigureUser {
public:
    virtual ~IFigureUser() = default;
    virtual void OnePlayerAniLoaded(const QString& id) = 0;
};

} // namespace velbor
