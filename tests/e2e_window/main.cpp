// Each test process starts its own X server and openbox before the QApplication connects to it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <cstring>
#include <string>

#include "window_manager_session.h"
#include "x_session.h"

namespace tessaron::e2e_window {
std::string NoWindowManager;
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) return RUN_ALL_TESTS();

    tessaron::XSession session;
    std::string why;
    if (!session.Start(why)) {
        tessaron::e2e_window::NoWindowManager = "cannot start a private X server: " + why;
        return RUN_ALL_TESTS();
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (!session.StartWindowManager(why)) tessaron::e2e_window::NoWindowManager = why;
    return RUN_ALL_TESTS();
}
