#include "setup/save_received.h"

#include <cstdio>

namespace tessaron {

bool WriteReceivedBytes(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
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
