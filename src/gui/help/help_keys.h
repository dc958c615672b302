// F1 in every window and dialog of the program opens the manual at that window's page. Each
// window gets its own F1 shortcut when it is first shown, so a box that takes every key for
// itself (the hot key editor's key box) still gets F1 as a key.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace tessaron {

class HelpKeys : public QObject {
    Q_OBJECT
public:
    // `open` is told the window whose F1 was pressed. Watches every window of the program
    // while this object lives (it is installed on the application).
    explicit HelpKeys(std::function<void(QWidget& window)> open, QObject* parent = nullptr);
    ~HelpKeys() override;

    // Gives `window` its F1, unless it has one of its own (a menu entry with F1).
    void Attach(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QWidget&)> open_;
};

}  // namespace tessaron
