// keys_target's way of taking the focus: asking the window manager to activate the window as a
// pager or a task bar does, which no focus-stealing prevention refuses.
#pragma once

class QWidget;

void ActivateLikeAPager(QWidget& window);
