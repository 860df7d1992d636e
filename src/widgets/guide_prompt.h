#pragma once

#include "stage/clip_file.h"

#include <QPointF>

/// The main screen's guide prompt: the clip that every screen shows for its step of the newbie guide, and the steps
/// that the talks with NPCs share.
namespace velbor::GuidePrompt {

/// The prompt clip (XinShouPromptMC): a frame (kuang) of a left, a middle and a right piece, which its callers stretch,
/// and a swinging arrow (jiantou) that points right. Its file also holds the arrow turned to point from the other
/// sides.
ClipClass promptClip();
ClipClass turnedPointer(const QString& name);
/// Where the tip of its arrow lies in the clip.
constexpr QPointF tipAt{110, 26.7};

/// Whether the role is young enough for the newbie guide.
bool isGuided();
/// Within the guided levels, puts the prompt back beside the task tracker and shows it.
void backToTracker();

} // namespace velbor::GuidePrompt
