#include "gui/windows/window_placement.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

TEST(WindowPlacement, AStoredPlaceIsKeptWhileTheTitleBarCanBeReachedElseTheWindowComesOnScreen) {
    // Two screens side by side, the right one lower and smaller.
    const QList<QRect> screens{QRect(0, 0, 1280, 1024), QRect(1280, 200, 800, 600)};
    const QSize size(400, 300);
    const QMargins frame(1, 20, 1, 1);  // as openbox draws it
    struct Case {
        const char* What;
        QPoint Stored;
        QPoint Placed;
    };
    const Case cases[] = {
        {"on the first screen", {100, 50}, {100, 50}},
        {"title bar at the very top", {100, 20}, {100, 20}},
        {"title bar one pixel above the screen", {100, 19}, {100, 20}},
        {"climbed far above the screen", {47, -32}, {47, 20}},
        {"mostly left of the screen, a grip of the title bar on it", {-352, 50}, {-352, 50}},
        {"entirely left of the screen", {-2000, 50}, {1, 50}},
        {"below the screen", {100, 5000}, {100, 723}},
        {"on the second screen", {1400, 300}, {1400, 300}},
        {"above the second screen, beside the first", {1700, 100}, {1679, 220}},
        {"right of every screen", {9000, 400}, {1679, 400}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceOnScreens(QRect(c.Stored, size), frame, screens), c.Placed) << c.What;
}

TEST(WindowPlacement, AGrownWindowMovesAsLittleAsItTakesToBeWholeOnItsScreen) {
    const QRect screen(0, 0, 1280, 1024);
    const QMargins frame(1, 20, 1, 1);
    struct Case {
        const char* What;
        QRect Client;
        QPoint Kept;
    };
    const Case cases[] = {
        {"whole on the screen", {200, 600, 400, 300}, {200, 600}},
        {"grown past the bottom", {200, 800, 400, 300}, {200, 723}},
        {"grown past the right edge", {1000, 100, 400, 300}, {879, 100}},
        {"taller than the screen: the title bar stays on it", {200, 500, 400, 1200}, {200, 20}},
    };
    for (const Case& c : cases) EXPECT_EQ(KeepOnScreen(c.Client, frame, screen), c.Kept) << c.What;
}

TEST(WindowPlacement, WithoutScreensThePlaceStays) {
    EXPECT_EQ(PlaceOnScreens(QRect(-500, -500, 10, 10), QMargins(1, 20, 1, 1), {}), QPoint(-500, -500));
}

}  // namespace
}  // namespace tessaron
