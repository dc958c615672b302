#include "e2e_cli/program_run.h"

#include <QCoreApplication>
#include <QProcess>

namespace tessaron::e2e {

namespace {

// QProcess wants an application object; the tests need no event loop beyond its waits.
struct QtApplication {
    int argc = 1;
    char name[16] = "test_e2e_cli";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
};
QtApplication* const qtApplication = new QtApplication;

}  // namespace

QString BuiltProgram(const QString& name) { return QStringLiteral(TESSARON_BINARY_DIR "/src/") + name; }

ProgramRun RunProgram(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                      const std::string& input) {
    QProcess process;
    process.setProcessEnvironment(env);
    const bool built = program == "tessaron" || program == "tessaron-instrument";
    const QString path = built ? BuiltProgram(program) : program;
    process.start(path, args);
    ProgramRun run;
    if (!process.waitForStarted(10000)) return run;
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(5000);
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.Status = process.exitCode();
    }
    run.Out = process.readAllStandardOutput().toStdString();
    run.Err = process.readAllStandardError().toStdString();
    return run;
}

}  // namespace tessaron::e2e
