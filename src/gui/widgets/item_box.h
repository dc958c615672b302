// A text box of the runtime window that shows a value and takes no typing: of the keys only
// Tab, End, Home, Left, Right, F1 and F4 keep their effect. Getting the focus selects the whole
// text; the right mouse button gives it the focus and asks for the window's Edit menu instead
// of the box's own context menu.
#pragma once

#include <QLineEdit>

namespace tessaron {

class ItemBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ItemBox(QWidget* parent = nullptr);

    static bool KeyKeepsEffect(int qtKey);

    // Signals are named in camelBack, as the toolkit names its own.
    // NOLINTBEGIN(readability-identifier-naming)
signals:
    void focusEntered();
    void editMenuRequested(const QPoint& globalPos);
    // NOLINTEND(readability-identifier-naming)

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace tessaron
