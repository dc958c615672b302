#include "transfer/disk_log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "config/fill_in.h"
#include "files/open_file.h"
#include "ports/text_translator.h"

namespace tessaron {

namespace {

std::string SystemError(int error) {
    if (error == 0) return TranslateText("LogFile", "The data could not be written completely.");
    return std::strerror(error);
}

}  // namespace

std::optional<std::string> FileLogSink::Open(const std::string& fileName) {
    Close();
    // Never a blocking open: a FIFO named as the log would freeze acquisition.
    std::string error;
    file_ = OpenFile(fileName, FileUse::Append, FileKinds::RegularOrCharacterDevice, error);
    if (!file_) return error;
    std::setvbuf(file_, nullptr, _IONBF, 0);
    return std::nullopt;
}

std::optional<std::string> FileLogSink::Write(std::string_view data, size_t& written) {
    written = 0;
    if (!file_) return SystemError(EBADF);
    errno = 0;
    written = std::fwrite(data.data(), 1, data.size(), file_);
    if (written == data.size() && std::fflush(file_) == 0) return std::nullopt;
    const int error = errno;
    std::clearerr(file_);
    return SystemError(error);
}

void FileLogSink::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool AskRetryLogError(const Configuration& config, const LogErrorPorts& ports,
                      const std::string& description) {
    if (ports.Trouble) ports.Trouble->LogFailed(config.LogFileName, description);
    if (ports.Beeper) ports.Beeper->Beep();
    Message message;
    message.Title =
        FillIn(TranslateText("LogFile", "Tessaron - COM%1 ERROR!"), {std::to_string(config.ComPort + 1)});
    message.Text = FillIn(TranslateText("LogFile", "File I/O Error Writing To: %1\r%2"),
                          {config.LogFileName, description});
    message.Icon = MessageIcon::Exclamation;
    message.Buttons = MessageButtons::RetryCancel;
    const MessageAnswer answer = ports.Prompts ? ports.Prompts->ShowMessage(message) : MessageAnswer::Cancel;
    if (answer == MessageAnswer::Retry) return true;
    if (ports.Session) {
        ports.Session->Reset();
        if (!ports.Session->IsSuspended()) ports.Session->SuspendToggle();
    }
    return false;
}

bool OpenLog(const Configuration& config, LogSink& sink, const LogErrorPorts& ports) {
    for (;;) {
        const auto error = sink.Open(config.LogFileName);
        if (!error) return true;
        if (!AskRetryLogError(config, ports, *error)) {
            sink.Close();
            return false;
        }
    }
}

bool WriteToLog(const Configuration& config, LogSink& sink, std::string_view data,
                const LogErrorPorts& ports) {
    std::string_view rest = data;
    while (!rest.empty()) {
        size_t written = 0;
        const auto error = sink.Write(rest, written);
        rest.remove_prefix(std::min(written, rest.size()));
        if (!error) continue;
        if (!AskRetryLogError(config, ports, *error)) {
            sink.Close();
            return false;
        }
    }
    return true;
}

bool AppendToLog(const Configuration& config, LogSink& sink, std::string_view data,
                 const LogErrorPorts& ports) {
    if (!OpenLog(config, sink, ports) || !WriteToLog(config, sink, data, ports)) return false;
    sink.Close();
    return true;
}

}  // namespace tessaron
