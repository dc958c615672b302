// A one-line box for a number typed as digits: it takes the digits and Backspace and drops
// any other typed character (with a beep when asked); Enter, Esc and Tab keep their dialog
// meaning. Getting the focus selects the whole text.
#pragma once

#include <QLineEdit>

namespace tessaron {

class Application;

class DigitBox : public QLineEdit {
    Q_OBJECT
public:
    DigitBox(Application& app, bool beepOnDrop, QWidget* parent = nullptr);

    // Signals are named in camelBack, as the toolkit names its own.
    // NOLINTBEGIN(readability-identifier-naming)
signals:
    // Enter was pressed in the box (when the box is told to consume it).
    void enterPressed();
    // NOLINTEND(readability-identifier-naming)

public:
    // Enter is dropped and reported by enterPressed() instead of reaching the default button.
    void SetConsumeEnter(bool consume) { consumeEnter_ = consume; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    Application& app_;
    bool beepOnDrop_;
    bool consumeEnter_ = false;
};

}  // namespace tessaron
