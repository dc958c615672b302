#include "app/qt_message_log.h"

#include <QString>
#include <QtGlobal>

#include "platform/headless/stderr_log.h"

namespace tessaron {

namespace {

LogPriority PriorityOf(QtMsgType type) {
    switch (type) {
        case QtCriticalMsg:
        case QtFatalMsg:
            return LogPriority::Error;
        case QtWarningMsg:
            return LogPriority::Warning;
        case QtInfoMsg:
            return LogPriority::Information;
        case QtDebugMsg:
            break;
    }
    return LogPriority::Debug;
}

void WriteQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    static StderrLog log;
    // The category tells where a message comes from, as Qt's own format does.
    const QString category = context.category && qstrcmp(context.category, "default") != 0
                                 ? QString::fromLatin1(context.category) + QStringLiteral(": ")
                                 : QString();
    log.Write(PriorityOf(type), (category + text).toLocal8Bit().toStdString());
}

}  // namespace

void InstallQtMessageLog() { qInstallMessageHandler(WriteQtMessage); }

}  // namespace tessaron
