#pragma once

/// The newbie guide's way through a first run. The views report what the player did, and the main screen's arrow
/// moves to the next control; outside the caravan step nothing happens.
namespace velbor::CaravanGuide {

bool isRunning();

void screenCreated();
void slotListToggled();
void startCityPicked();
void destinationsShown();
void destinationPicked();
void tradeConfirmed();
void slotListReopened();
/// The purchase dialog has an arrow of its own.
void speedUpOffered();
void incomeCollected();
/// Ends the guide if the income has been collected.
void endIfComplete();
void end();

} // namespace velbor::CaravanGuide
