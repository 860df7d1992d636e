/*
 * Reads a clip's description once into sorted keys and maps by frame, and then answers what holds
 * on a given frame. Most lookups take the last entry at or before the frame, by stepping back once
 * from `upper_bound`. Nothing here keeps a current frame; the caller passes it in.
 */
#include "stage/timeline.h"

#include "core/text.h"

#include <algorithm>
#include <cmath>

namespace velbor {
namespace {

// The fallback stands only for an absent value. One that is present is held within 100000 either
// way, so 250000 becomes 100000.
double numberOr(const Value& value, double fallback) {
    constexpr double largest = 1e5;
    return value.isPresent() ? std::clamp(value.toNumber(), -largest, largest) : fallback;
}

} // namespace

Timeline::Layer::Layer(const Value& description)
    : name(description["name"].toString()), clip(description["clip"].toString()) {
    const QString part = description["part"].toString();
    for (const Value& key : description["keys"].items())
        keys.push_back({std::max(key["frame"].toInt(), 0), key["tween"].toBool(),
            {key.has("part") ? key["part"].toString() : part, numberOr(key["x"], 0), numberOr(key["y"], 0),
                numberOr(key["rotation"], 0), numberOr(key["scaleX"], 1), numberOr(key["scaleY"], 1),
                numberOr(key["alpha"], 1)}});
    // `poseAt` searches by halves and needs this order. Keys on the same frame keep the
    // description's order, and the last of them wins.
    std::ranges::stable_sort(keys, {}, &Key::frame);
}

QStringList Timeline::Layer::parts() const {
    QStringList names;
    for (const Key& key : keys)
        if (!key.pose.part.isEmpty() && !names.contains(key.pose.part))
            names << key.pose.part;
    return names;
}

std::optional<LayerPose> Timeline::Layer::poseAt(int frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return std::nullopt;
    const Key& key = *std::prev(next);
    LayerPose pose = key.pose;
    if (key.tween && next != keys.end()) {
        // Never divides by zero, for the next key lies after `frame` and this one at or before it.
        // Between keys at 10 and 20, frame 15 has a share of 0.5. Rotation is blended as a plain
        // number: halfway from 350 to 10 is 180.
        const double share = static_cast<double>(frame - key.frame) / (next->frame - key.frame);
        for (const auto field : {&LayerPose::x, &LayerPose::y, &LayerPose::rotation, &LayerPose::scaleX,
                 &LayerPose::scaleY, &LayerPose::alpha})
            pose.*field = std::lerp(pose.*field, next->pose.*field, share);
    }
    // A layer faded to nothing counts as absent.
    return pose.alpha > 0 ? std::optional{pose} : std::nullopt;
}

Timeline::Timeline(const Value& description)
    : frames(std::max(description["frames"].toInt(), 1)), hold(std::max(description["hold"].toInt(), 1)) {
    for (const auto& [label, value] : description["labels"].members()) {
        const int frame = std::clamp(value.toInt(), 1, frames);
        labelNames << label;
        labelFrames.insert(label, frame);
        // Where two labels share a frame, `labelAt` knows the first one read, while `frameOf`
        // finds both.
        labelsByFrame.emplace(frame, label);
    }
    // Read after the labels, because `readAction` looks up the frame of a label to play from.
    for (const auto& [frame, list] : description["actions"].members())
        for (const Value& action : list.items())
            actions[toInt(frame)].push_back(readAction(action));
    for (const Value& layer : description["layers"].items())
        ownLayers.emplace_back(layer);
}

FrameAction Timeline::readAction(const Value& description) const {
    using enum FrameAction::Kind;
    // With none of `play`, `send` and `set` the action remains a stop; with several, the first in
    // that order counts.
    FrameAction action{.ifFlag = description["if"].toString(), .unlessFlag = description["unless"].toString()};
    if (const Value target = description["play"]; target.isPresent()) {
        action.kind = play;
        // An unknown label gives frame 0.
        action.argument = target.isText() ? frameOf(target.toString()) : target.toInt();
    } else if (description.has("send")) {
        action.kind = description["to"] == "self" ? sendToSelf : sendToParent;
        action.name = description["send"].toString();
    } else if (description.has("set")) {
        action.kind = setFlag;
        action.name = description["set"].toString();
        action.argument = description["value"].toBool();
    }
    return action;
}

QString Timeline::labelAt(int frame) const {
    const auto next = labelsByFrame.upper_bound(frame);
    return next == labelsByFrame.begin() ? QString{} : std::prev(next)->second;
}

// The span looks into the timeline's own list, so it must not outlive the timeline.
std::span<const FrameAction> Timeline::actionsAt(int frame) const {
    const auto found = actions.find(frame);
    return found == actions.end() ? std::span<const FrameAction>{} : found->second;
}

int Timeline::posedFrame(int frame) const {
    if (hold == 1 || actions.contains(frame))
        return frame;
    const auto next = labelsByFrame.upper_bound(frame);
    const int start = next == labelsByFrame.begin() ? 1 : std::prev(next)->first;
    // Holds are counted from the last label, or from frame 1 before any label. With a hold of 3
    // and a label at 10, frames 10 to 12 show 10, and 14 shows 13.
    return frame - (frame - start) % hold;
}

} // namespace velbor
