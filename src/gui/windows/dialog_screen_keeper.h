// Every dialog that grows while it is shown (the hot key editor when "Transmit String" adds its
// output box) keeps itself on the screen it is on: it moves as little as it takes to stay whole
// on that screen, by the rule a restored window follows (KeepOnScreen). One filter on the
// application serves every dialog; the setup window installs it for the program's life.
#pragma once

#include <QObject>

class QWidget;

namespace tessaron {

class DialogScreenKeeper : public QObject {
public:
    // Watches the dialogs of the running application from now on; stops when destroyed.
    explicit DialogScreenKeeper(QObject* parent = nullptr);
    ~DialogScreenKeeper() override;

    // Moves `window` (a shown top-level window) wholly onto the screen it is on, if it is not.
    static void KeepOnItsScreen(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tessaron
