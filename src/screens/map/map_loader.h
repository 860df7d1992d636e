#pragma once

#include "contracts/map.h"
#include "shell/module.h"

namespace velbor {

/// The map module, as far as a login needs it: it announces its backgrounds, and has nothing to walk on.
class MapLoader final : public Module, public IMapLoader {
public:
    Signal<>& onLoadComplete() override { return loadComplete; }
    Signal<double>& onLoadProgress() override { return loadProgress; }
    void loadBG(const QString& name) override;
    void loadMapByID(int id) override;
    int CurrMapID() const override { return mapId; }

    void gotoDesPos(QPoint) override {}
    void openMap(int) override {}
    void XSYDsendNPCtoServer() override {}
    void selectedCurrentNpc() override {}
    void setPlayerVisibleAndPosition(bool) override {}
    void XSCloseNpcTalk() override {}
    void LoaderActionComplete() override {}
    QPointF getAreaTargetIDPos(int, int) const override { return {}; }

private:
    Signal<> loadComplete;
    Signal<double> loadProgress;
    int mapId = 2;
};

} // namespace velbor
