// A window with one text box and a known title that writes what it receives: the text box's
// whole text (UTF-8) to OUT, and one line per key press typed with Ctrl or Alt to OUT.keys.
// F12 empties the text box. With --light the window is a bare key recorder instead of a text
// box (it keeps the text of each key press), so that typing speed is not bound by text layout.
// With --grab-when FILE the window activates itself as soon as FILE exists (a program that
// takes the focus in the middle of someone's typing). With --stamps the bare recorder also
// prints one line per key press on stdout as it comes: the wall-clock time in seconds and
// the key's text (scripts/measure_latency.py reads it).
// Usage: keys_target --title TITLE --out OUT [--minimized] [--light] [--grab-when FILE] [--stamps]
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTimer>

#include <time.h>

#include <cstdio>
#include <functional>

#include "pager_activation.h"

namespace {

class KeyRecorder : public QObject {
public:
    explicit KeyRecorder(const QString& path) : path_(path) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F12) {
                static_cast<QPlainTextEdit*>(watched)->clear();
                return true;
            }
            const Qt::KeyboardModifiers mods = key->modifiers();
            const int k = key->key();
            const bool modifierKey =
                k == Qt::Key_Control || k == Qt::Key_Shift || k == Qt::Key_Alt || k == Qt::Key_Meta;
            if (!modifierKey && (mods & (Qt::ControlModifier | Qt::AltModifier))) {
                QString line;
                if (mods & Qt::ControlModifier) line += "Ctrl+";
                if (mods & Qt::AltModifier) line += "Alt+";
                if (mods & Qt::ShiftModifier) line += "Shift+";
                line += QKeySequence(key->key()).toString();
                QFile file(path_);
                if (file.open(QIODevice::Append)) file.write((line + "\n").toUtf8());
                return true;  // the text box would act on them (select all, copy...)
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString path_;
};

// The text of every key press, F12 empties it.
class LightRecorder : public QWidget {
public:
    std::function<void()> Changed;
    QString Text;
    bool Stamps = false;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (Stamps) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            const QString key = event->text() == "\r" ? QString("Return") : event->text();
            std::printf("%lld.%06ld %s\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000,
                        key.toUtf8().constData());
            std::fflush(stdout);
        }
        if (event->key() == Qt::Key_F12)
            Text.clear();
        else
            Text += event->text() == "\r" ? QString("\n") : event->text();
        Changed();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString title = "Keys Target", out, grabWhen;
    bool minimized = false, light = false, stamps = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--title" && i + 1 < args.size())
            title = args[++i];
        else if (args[i] == "--out" && i + 1 < args.size())
            out = args[++i];
        else if (args[i] == "--minimized")
            minimized = true;
        else if (args[i] == "--light")
            light = true;
        else if (args[i] == "--stamps")
            stamps = true;
        else if (args[i] == "--grab-when" && i + 1 < args.size())
            grabWhen = args[++i];
    }

    QPlainTextEdit edit;
    LightRecorder lightRecorder;
    lightRecorder.Stamps = stamps;
    QWidget& window = light ? static_cast<QWidget&>(lightRecorder) : edit;
    edit.setObjectName("TargetText");
    window.setWindowTitle(title);
    window.resize(480, 320);
    window.setFocusPolicy(Qt::StrongFocus);
    KeyRecorder recorder(out + ".keys");
    edit.installEventFilter(&recorder);

    // Written when the typing pauses, so a long burst costs one write.
    QTimer writer;
    writer.setSingleShot(true);
    writer.setInterval(5);
    QObject::connect(&writer, &QTimer::timeout, [&] {
        QSaveFile file(out);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write((light ? lightRecorder.Text : edit.toPlainText()).toUtf8());
        file.commit();
    });
    QObject::connect(&edit, &QPlainTextEdit::textChanged, &writer, qOverload<>(&QTimer::start));
    lightRecorder.Changed = [&] { writer.start(); };
    writer.start();

    QTimer grabber;
    if (!grabWhen.isEmpty()) {
        grabber.setInterval(5);
        QObject::connect(&grabber, &QTimer::timeout, [&] {
            if (!QFileInfo::exists(grabWhen)) return;
            grabber.stop();
            ActivateLikeAPager(window);
        });
        grabber.start();
    }

    if (minimized) {
        window.showMinimized();
    } else {
        window.show();
        window.raise();
        window.activateWindow();
    }
    return app.exec();
}
