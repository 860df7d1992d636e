#pragma once

#include "shell/bundle.h"
#include "stage/label.h"
#include "stage/picture.h"

// The small pieces that the caravan views share.
namespace velbor {

inline constexpr Bundle caravanText{"transportmd"};

/// Shows the notice with that key of the caravan bundle.
void caravanNotice(const char* key);

/// Adds a line with a caption at its left and returns the label of the value, at its right.
Label& addFact(Node& parent, const QString& name, const char* captionKey, QPointF at, double width);

/// Runs a service at a tap on its control, and notes the place for the reward.
void onServiceTap(Node& control, Action service);

/// The picture of a kind of vehicle, fitted into its size.
class VehiclePicture final : public Picture {
public:
    explicit VehiclePicture(const Options& options);

    /// The kind comes from the server, so anything but a whole number that we have a picture for shows nothing.
    void showKind(const QString& kind);
};

/// Why a view sends "zqbtn" to the caravan screen. Without a reason the slot list just gives way to the map.
namespace SlotListCall {
/// A run has been sent off: the list comes back.
inline constexpr auto afterTrade = "traded";
/// A slot's vehicle is to go on a run: the map recommends (tuijian) its newest town.
inline constexpr auto pickStart = "tj";
} // namespace SlotListCall

void sendZqbtn(Node& view, const Value& reason = {});

} // namespace velbor
