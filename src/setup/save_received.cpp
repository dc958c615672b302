#include "setup/save_received.h"

#include "files/replace_file.h"

namespace tessaron {

bool WriteReceivedBytes(const std::string& path, std::string_view bytes) {
    // Never a blocking open (a FIFO is refused), and never half a file in place of the old one.
    std::string reason;
    return ReplaceFileContent(path, std::string(bytes), reason);
}

void SaveReceivedBytes(UserPrompts& prompts, std::string_view bytes) {
    FileDialogRequest request;
    request.Title = "Save Received Bytes As...";
    request.Filter = "Received Data (*.bin)|*.bin|All Files (*.*)|*.*";
    request.DefaultExtension = "bin";
    request.Save = true;
    request.OverwritePrompt = true;
    const std::string path = prompts.FileDialog(request);
    if (path.empty() || WriteReceivedBytes(path, bytes)) return;
    Message m;
    m.Text = "The received bytes could not be written to " + path + ".";
    m.Title = "File I/O Error";
    m.Icon = MessageIcon::Exclamation;
    prompts.ShowMessage(m);
}

}  // namespace tessaron
