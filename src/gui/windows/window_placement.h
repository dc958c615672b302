// Where a window goes when it is restored to a stored place: there, unless its title bar would
// be off every screen, in which case it is moved onto the screen nearest to that place.
#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>

namespace tessaron {

// The part of the title bar that must lie on one screen for the window to count as reachable.
inline constexpr int ReachableTitleBarWidth = 48;

// `client` is the window's client area at the stored place, `frame` the window manager's frame
// around it (its top is the title bar), `screens` the available area of each screen. Returns
// the client area's top-left corner to use.
QPoint PlaceOnScreens(const QRect& client, const QMargins& frame, const QList<QRect>& screens);

// The client area's top-left corner that brings the whole framed window onto `screen`, moved as
// little as it takes, title bar first (a window taller or wider than the screen keeps its top
// and left edge on it).
QPoint KeepOnScreen(const QRect& client, const QMargins& frame, const QRect& screen);

}  // namespace tessaron
