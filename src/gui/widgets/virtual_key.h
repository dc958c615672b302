// The Windows virtual-key code of a Qt key event (the currency of the core's key tables),
// and the shift state of its modifiers (Shift 1, Ctrl 2, Alt 4).
#pragma once

class QKeyEvent;

namespace tessaron {

// 0 for keys without a virtual-key code here.
int VirtualKeyOf(const QKeyEvent& event);
int ShiftStateOf(const QKeyEvent& event);

}  // namespace tessaron
