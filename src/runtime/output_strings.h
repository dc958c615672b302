// The button-controlled output strings: which of the 20 buttons are shown, where, and what a
// click sends.
#pragma once

#include <vector>

#include "config/configuration.h"
#include "engine/engine_ports.h"

namespace tessaron {

// Button geometry in twips.
inline constexpr int StringButtonLeft = 60;
inline constexpr int StringButtonWidth = 1290;
inline constexpr int StringButtonHeight = 270;
inline constexpr int ButtonRowTop = 90;  // the DTR/BREAK buttons' row

// The numbers n (1..20) of the buttons shown, in order: those whose StringText is not empty.
std::vector<int> VisibleStringButtons(const Configuration& config);
// Top of the k-th shown button (k = 1, 2, ...): 90 + 270 k.
int StringButtonTop(int k);

// Button n released inside its area: StringText n goes to the serial output queue.
// Numbers outside 1..20 send nothing.
void SendOutputString(const Configuration& config, OutputQueue& queue, int n);

}  // namespace tessaron
