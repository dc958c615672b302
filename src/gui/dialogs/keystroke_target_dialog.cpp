#include "gui/dialogs/keystroke_target_dialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "gui/widgets/dialog_keys.h"
#include "platform/qt/qt_byte_text.h"

namespace tessaron {

namespace {

// A program path as one word of a command line: quoted when it holds a blank or a quote
// (a quote inside quotes is written three times), as QProcess::splitCommand reads it back.
QString CommandLineWord(QString path) {
    if (!path.contains(' ') && !path.contains('\t') && !path.contains('"')) return path;
    path.replace("\"", "\"\"\"");
    return '"' + path + '"';
}

QLabel* Explanation(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

}  // namespace

KeystrokeTargetDialog::KeystrokeTargetDialog(Application& app, QWidget* parent)
    : ModelDialog(app, parent, "AppSelect", tr("Send Keystrokes To:")) {
    auto* label1 = new QLabel(tr("Application &Title Bar Text:"), this);
    label1->setObjectName("Label1");
    appName_ = new QLineEdit(this);
    appName_->setObjectName("AppName");
    appName_->installEventFilter(this);
    label1->setBuddy(appName_);
    appName_->setAccessibleDescription(tr("Part of the title of the window that receives the keystrokes"));
    pick_ = new QPushButton(tr("&Pick Window..."), this);
    pick_->setObjectName("PickWindow");
    pick_->setAutoDefault(false);
    pick_->setAccessibleDescription(tr("Click a window to take its title"));
    connect(pick_, &QPushButton::clicked, this, &KeystrokeTargetDialog::OnPickWindow);
    pickHint_ = new QLabel(tr("Click the window to type into; Esc cancels."), this);
    pickHint_->setObjectName("PickHint");
    pickHint_->hide();
    auto* label2 = new QLabel(tr("Co&mmand Line:"), this);
    label2->setObjectName("Label2");
    appCmd_ = new QLineEdit(this);
    appCmd_->setObjectName("AppCmd");
    appCmd_->setAccessibleDescription(tr("The program started when no window has that title"));
    label2->setBuddy(appCmd_);
    browse_ = new QPushButton(tr("&Browse..."), this);
    browse_->setObjectName("Command1");
    browse_->setAutoDefault(false);
    connect(browse_, &QPushButton::clicked, this, &KeystrokeTargetDialog::OnBrowse);
    auto* label3 = new QLabel(tr("Time &Delay Between Keystrokes (ms):"), this);
    label3->setObjectName("Label3");
    interCharDelay_ = new QLineEdit(this);
    interCharDelay_->setObjectName("InterCharDelay");
    interCharDelay_->setFixedWidth(90);
    label3->setBuddy(interCharDelay_);
    interCharDelay_->installEventFilter(this);

    CreateOkCancel("OkButton", "CancelButton");

    auto* label4 = Explanation(
        "Label4",
        tr("In \"Send Keystrokes\" mode, Tessaron converts incoming serial data to keystrokes and "
           "sends the keystrokes to another application program."),
        this);
    auto* label5 =
        Explanation("Label5",
                    tr("The \"Application Title Bar Text\" and \"Command Line\" allow you to specify "
                       "the application that is to receive all keystrokes from Tessaron. Leave both "
                       "items blank to have Tessaron send keystrokes to whatever window has the input "
                       "focus when the serial data is received."),
                    this);
    // Filled when the dialog loads: three sentences, each on its own line.
    label6_ = Explanation(
        "Label6",
        tr("The Time Delay Between Keystrokes is the amount of time Tessaron will wait between each "
           "keystroke sent to the target application program.\r"
           "Set to 0 for the fastest possible data transfer.\r"
           "Set to higher values for applications that have trouble receiving keystrokes from Tessaron."),
        this);
    label6_->setText(label6_->text().replace('\r', '\n'));

    auto* grid = new QGridLayout;
    grid->addWidget(label1, 0, 0);
    grid->addWidget(appName_, 0, 1);
    grid->addWidget(pick_, 0, 2);
    grid->addWidget(pickHint_, 3, 1, 1, 2);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(appCmd_, 1, 1);
    grid->addWidget(browse_, 1, 2);
    grid->addWidget(label3, 2, 0);
    grid->addWidget(interCharDelay_, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addSpacing(6);
    top->addWidget(label4);
    top->addWidget(label5);
    top->addWidget(label6_);
    top->addLayout(OkCancelRow());
    setMinimumWidth(520);

    setTabOrder(appName_, pick_);
    setTabOrder(pick_, appCmd_);
    setTabOrder(appCmd_, browse_);
    setTabOrder(browse_, interCharDelay_);
    setTabOrder(interCharDelay_, OkButton());
    setTabOrder(OkButton(), CancelButton());
}

void KeystrokeTargetDialog::OnPickWindow() {
    WindowSystem* windows = App().DesktopWindows();
    if (picking_ || !windows || !windows->CanPickWindow()) {
        App().Beeper().Beep();
        return;
    }
    QPointer<KeystrokeTargetDialog> self(this);
    const bool started = windows->PickWindow([self](WindowId window) {
        if (self) self->PickDone(window);
    });
    if (!started) {  // another program holds the pointer
        App().Beeper().Beep();
        return;
    }
    picking_ = true;
    pick_->setEnabled(false);
    pickHint_->show();
}

void KeystrokeTargetDialog::EndPick() {
    picking_ = false;
    pick_->setEnabled(true);
    pickHint_->hide();
}

void KeystrokeTargetDialog::PickDone(WindowId window) {
    EndPick();
    if (window == 0) return;  // cancelled
    const std::string title = App().DesktopWindows()->WindowTitle(window);
    const QString text = BytesToQString(title).trimmed();
    // A click on one of our own windows picks nothing: no record is ever typed into them. X11
    // tells their ids; Wayland's window list has ids of its own, so there they go by title.
    for (const QWidget* own : QApplication::topLevelWidgets()) {
        if (static_cast<WindowId>(own->internalWinId()) == window) return;
        if (own->isVisible() && !text.isEmpty() && own->windowTitle().trimmed() == text) return;
    }
    if (text.isEmpty()) {  // a window without a title cannot be found by it
        App().Beeper().Beep();
        return;
    }
    appName_->setText(text);
    appName_->setFocus();
}

void KeystrokeTargetDialog::hideEvent(QHideEvent* event) {
    if (picking_) {
        if (WindowSystem* windows = App().DesktopWindows()) windows->CancelPick();
        EndPick();
    }
    ModelDialog::hideEvent(event);
}

void KeystrokeTargetDialog::keyPressEvent(QKeyEvent* event) {
    if (picking_ && event->key() == Qt::Key_Escape) {
        if (WindowSystem* windows = App().DesktopWindows()) windows->CancelPick();
        EndPick();
        event->accept();
        return;
    }
    ModelDialog::keyPressEvent(event);
}

void KeystrokeTargetDialog::ShowModel(const KeystrokeTargetModel& model) {
    appName_->setText(BytesToQString(model.Boxes.AppName));
    appCmd_->setText(BytesToQString(model.Boxes.AppCmd));
    interCharDelay_->setText(BytesToQString(model.Boxes.InterCharDelay));
    appName_->setFocus();
    WindowSystem* windows = App().DesktopWindows();
    const bool pickable = windows && windows->CanPickWindow();
    pick_->setEnabled(pickable && !picking_);
    pick_->setToolTip(pickable ? QString() : tr("Pointing at a window needs an X11 desktop"));
}

void KeystrokeTargetDialog::ReadModel(KeystrokeTargetModel& model) const {
    model.Boxes = {QStringToBytes(appName_->text()), QStringToBytes(appCmd_->text()),
                   QStringToBytes(interCharDelay_->text())};
}

bool KeystrokeTargetDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == appName_ && event->type() == QEvent::FocusOut) {
        // Spaces only, as on OK; other white space stays.
        QString text = appName_->text();
        qsizetype first = 0, end = text.size();
        while (first < end && text.at(first) == u' ') ++first;
        while (end > first && text.at(end - 1) == u' ') --end;
        if (first > 0 || end < text.size()) appName_->setText(text.mid(first, end - first));
    } else if (watched == interCharDelay_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (!IsDialogKey(*key) && !typed.isEmpty() && !IsDelayKey(typed.at(0).unicode())) {
            App().Beeper().Beep();
            return true;
        }
    }
    return SetupDialog::eventFilter(watched, event);
}

// Programs here have no extension of their own: every file is offered and executables are
// marked. The chooser starts at the program of the command line there is (a bare name is
// looked up on PATH, as starting it does).
void KeystrokeTargetDialog::OnBrowse() {
    FileDialogRequest request;
    request.Filter = tr("All Files (*.*)|*.*").toStdString();
    request.FileMustExist = true;
    request.MarkExecutables = true;
    const QString program = QProcess::splitCommand(appCmd_->text()).value(0);
    if (!program.isEmpty()) {
        const QString found = program.contains('/') ? QFileInfo(program).absoluteFilePath()
                                                    : QStandardPaths::findExecutable(program);
        request.InitialName = PathToBytes(found);
    }
    const std::string path = App().Prompts().FileDialog(request);
    if (!path.empty()) appCmd_->setText(CommandLineWord(TextToQString(path)));
}

}  // namespace tessaron
