#include "setup/save_received.h"

#include "config/fill_in.h"
#include "files/replace_file.h"
#include "ports/text_translator.h"

namespace tessaron {

bool WriteReceivedBytes(const std::string& path, std::string_view bytes) {
    // Never a blocking open (a FIFO is refused), and never half a file in place of the old one.
    std::string reason;
    return ReplaceFileContent(path, std::string(bytes), reason);
}

void SaveReceivedBytes(UserPrompts& prompts, std::string_view bytes) {
    FileDialogRequest request;
    request.Title = TranslateText("Setup", "Save Received Bytes As...");
    request.Filter = TranslateText("Setup", "Received Data (*.bin)|*.bin|All Files (*.*)|*.*");
    request.DefaultExtension = "bin";
    request.Save = true;
    request.OverwritePrompt = true;
    const std::string path = prompts.FileDialog(request);
    if (path.empty() || WriteReceivedBytes(path, bytes)) return;
    Message m;
    m.Text = FillIn(TranslateText("Setup", "The received bytes could not be written to %1."), {path});
    m.Title = TranslateText("Setup", "File I/O Error");
    m.Icon = MessageIcon::Exclamation;
    prompts.ShowMessage(m);
}

}  // namespace tessaron
