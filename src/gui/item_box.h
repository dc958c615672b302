// A text box of the runtime window that shows a value and takes no typing: of the keys only
// Tab, End, Home, Left, Right, F1 and F4 keep their effect.
#pragma once

#include <QLineEdit>

namespace tessaron {

class ItemBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ItemBox(QWidget* parent = nullptr);

    static bool KeyKeepsEffect(int qtKey);

signals:
    void focusEntered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace tessaron
