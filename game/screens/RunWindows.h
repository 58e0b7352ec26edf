#pragma once
// The popups of a run (weapon choice, level-up, job choice, pause, battle options, game over,
// ending picture, result), registered together under their window names.

namespace RunWindows {

void RegisterTemplates();

}  // namespace RunWindows
