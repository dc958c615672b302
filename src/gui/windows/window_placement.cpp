#include "gui/windows/window_placement.h"

#include <algorithm>
#include <climits>

namespace tessaron {
namespace {

// The whole height of the title bar and a grip of its width lie on `screen`.
bool TitleBarReachable(const QRect& titleBar, const QRect& screen) {
    const QRect shared = titleBar.intersected(screen);
    return !shared.isEmpty() && shared.height() == titleBar.height() &&
           shared.width() >= std::min(ReachableTitleBarWidth, titleBar.width());
}

int DistanceSquared(const QRect& a, const QRect& b) {
    const int dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const int dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

}  // namespace

QPoint PlaceOnScreens(const QRect& client, const QMargins& frame, const QList<QRect>& screens) {
    const QRect outer = client.marginsAdded(frame);
    const QRect titleBar(outer.left(), outer.top(), outer.width(), std::max(frame.top(), 1));
    if (screens.isEmpty()) return client.topLeft();
    for (const QRect& screen : screens)
        if (TitleBarReachable(titleBar, screen)) return client.topLeft();

    // The screen the window is on most, else the nearest one.
    const QRect* best = &screens.front();
    int bestArea = -1, bestDistance = INT_MAX;
    for (const QRect& screen : screens) {
        const QRect shared = outer.intersected(screen);
        const int area = shared.isEmpty() ? 0 : shared.width() * shared.height();
        const int distance = DistanceSquared(outer, screen);
        if (area > bestArea || (area == bestArea && distance < bestDistance)) {
            best = &screen;
            bestArea = area;
            bestDistance = distance;
        }
    }
    return KeepOnScreen(client, frame, *best);
}

QPoint KeepOnScreen(const QRect& client, const QMargins& frame, const QRect& s) {
    const QRect outer = client.marginsAdded(frame);
    const int left = std::clamp(outer.left(), s.left(), std::max(s.left(), s.right() + 1 - outer.width()));
    const int top = std::clamp(outer.top(), s.top(), std::max(s.top(), s.bottom() + 1 - outer.height()));
    return {left + frame.left(), top + frame.top()};
}

}  // namespace tessaron
