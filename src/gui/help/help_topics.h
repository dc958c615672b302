// Which page of the manual F1 opens for each window and dialog of the program.
#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace tessaron {

struct HelpTopic {
    const char* ObjectName;  // the window's object name
    const char* ClassName;   // its class, where two windows share an object name; else null
    const char* Page;        // "page.md" or "page.md#anchor"
};

// Every window and dialog that has a page of its own.
const std::vector<HelpTopic>& HelpTopics();

// The page for a window: by its object name (and class); the manual's index when it has none.
QString HelpTopicFor(const QWidget& window);

}  // namespace tessaron
