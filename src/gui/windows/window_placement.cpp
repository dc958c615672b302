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

QPoint PlaceOnScreens(const QRect& client, int titleBarHeight, const QList<QRect>& screens) {
    const int frameTop = std::max(titleBarHeight, 1);
    const QRect titleBar(client.left(), client.top() - frameTop, client.width(), frameTop);
    if (screens.isEmpty()) return client.topLeft();
    for (const QRect& screen : screens)
        if (TitleBarReachable(titleBar, screen)) return client.topLeft();

    // The screen the window is on most, else the nearest one.
    const QRect outer = client.adjusted(0, -frameTop, 0, 0);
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
    // Moved as little as it takes to bring the whole window, title bar first, onto that screen.
    const QRect& s = *best;
    const int left = std::clamp(client.left(), s.left(), std::max(s.left(), s.right() + 1 - client.width()));
    const int top = std::clamp(client.top(), s.top() + frameTop,
                               std::max(s.top() + frameTop, s.bottom() + 1 - client.height()));
    return {left, top};
}

}  // namespace tessaron
