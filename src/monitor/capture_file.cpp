#include "monitor/capture_file.h"

#include <algorithm>
#include <cctype>

#include "config/fill_in.h"
#include "files/replace_file.h"
#include "ports/text_translator.h"

namespace tessaron {

CaptureFormat CaptureFormatFor(const std::string& path) {
    std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".txt" ? CaptureFormat::TimestampedHex : CaptureFormat::RawBytes;
}

bool WriteCapture(const PortMonitor& monitor, const std::string& path, CaptureFormat format,
                  std::string& reason) {
    const std::string content = format == CaptureFormat::TimestampedHex ? monitor.TimestampedText()
                                                                        : monitor.Captured().ReceivedBytes();
    // Never a blocking open (a FIFO is refused), and never half a file in place of the old one.
    return ReplaceFileContent(path, content, reason);
}

void SaveCapture(UserPrompts& prompts, const PortMonitor& monitor) {
    FileDialogRequest request;
    request.Title = TranslateText("Monitor", "Capture Session As...");
    request.Filter = TranslateText(
        "Monitor", "Received Bytes (*.bin)|*.bin|Timestamped Hex Text (*.txt)|*.txt|All Files (*.*)|*.*");
    request.DefaultExtension = "bin";
    request.Save = true;
    request.OverwritePrompt = true;
    const std::string path = prompts.FileDialog(request);
    if (path.empty()) return;
    std::string reason;
    if (WriteCapture(monitor, path, CaptureFormatFor(path), reason)) return;
    Message m;
    m.Text = FillIn(TranslateText("Monitor", "The capture could not be written to %1."), {path});
    m.Title = TranslateText("Monitor", "File I/O Error");
    m.Icon = MessageIcon::Exclamation;
    m.Detail = reason;
    prompts.ShowMessage(m);
}

}  // namespace tessaron
