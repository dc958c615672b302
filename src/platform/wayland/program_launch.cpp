#include "platform/wayland/program_launch.h"

#include <QProcess>
#include <QStringList>

#include "config/text_codec.h"

namespace tessaron {

LaunchResult LaunchProgram(const std::string& commandLine) {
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
