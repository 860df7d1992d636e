#pragma once

/// The steps of the main screen's guide prompt that the talks with NPCs share.
namespace velbor::GuidePrompt {

/// Whether the role is young enough for the newbie guide.
bool isGuided();
/// Within the guided levels, puts the prompt back beside the task tracker and shows it.
void backToTracker();

} // namespace velbor::GuidePrompt
