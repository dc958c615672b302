// Runs one of the built programs to its end with a given environment and standard input, for
// the tests of the command-line programs.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <string>

namespace tessaron::e2e {

struct ProgramRun {
    int Status = -1;  // the exit status; -1 when it did not end normally in time
    std::string Out, Err;
};

// program: "tessaron" or "tessaron-instrument" for the built ones; any other is looked up as
// QProcess does.
ProgramRun RunProgram(const QString& program, const QStringList& args,
                      const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                      const std::string& input = {});

// The built program's path.
QString BuiltProgram(const QString& name);

}  // namespace tessaron::e2e
