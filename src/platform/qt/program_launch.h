// Starting a target program from its command line: split as a shell would split words, but
// run without a shell. Header only, with Qt Core alone, so that the X11 and Wayland window
// systems share it without linking the widgets.
#pragma once

#include <QProcess>
#include <QStringList>
#include <string>

#include "config/text_codec.h"
#include "transfer/keystrokes/window_system.h"

namespace tessaron {

inline LaunchResult LaunchProgram(const std::string& commandLine) {
    LaunchResult result;
    QStringList words = QProcess::splitCommand(QString::fromStdString(Cp1252ToUtf8(commandLine)));
    if (words.isEmpty()) {
        result.Error = "No program named";
        return result;
    }
    QProcess process;
    process.setProgram(words.takeFirst());
    process.setArguments(words);
    qint64 pid = 0;
    result.Started = process.startDetached(&pid);
    result.HasProcessId = result.Started && pid > 0;
    if (!result.Started) result.Error = Utf8ToCp1252(process.errorString().toStdString());
    return result;
}

}  // namespace tessaron
