// The program's own help viewer: the README shown read-only, for when the desktop has no
// program to open a Markdown file with. Links to the other documents open in the same window,
// web addresses in the browser.
#pragma once

#include <QWidget>
#include <functional>

class QTextBrowser;

namespace tessaron {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the Markdown file `path`; false when it cannot be read.
    bool ShowFile(const QString& path);

private:
    QTextBrowser* text_ = nullptr;
};

// How Help > Index opens the help file in the desktop's viewer: `failed` runs when no viewer
// took the file (no launcher, or none for Markdown files).
using HelpLauncher = std::function<void(const QString& path, std::function<void()> failed)>;

// The desktop's launcher (xdg-open). It counts as failed when it cannot be started or ends with
// an error soon after starting; a viewer that the launcher waits for may run as long as it likes.
void LaunchWithDesktop(const QString& path, const std::function<void()>& failed);

}  // namespace tessaron
