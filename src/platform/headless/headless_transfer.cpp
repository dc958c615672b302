#include "platform/headless/headless_transfer.h"

#include "platform/x11/x11_keystrokes.h"

namespace tessaron {

std::string PrepareHeadlessTransfer(Application& app, HeadlessTransfer& transfer) {
    (void)transfer;
    switch (app.Config().TransferMode) {
        case 0: {
            // Typed into windows of the X display named by DISPLAY; refused without one.
            std::string error;
            std::shared_ptr<X11KeystrokeTransfer> keys =
                MakeX11KeystrokeTransfer(app.Config(), app.Time(), app.Pump(), &app.Prompts(), error);
            if (!keys) return error;
            transfer.Ports.Keys = keys.get();
            transfer.Owned.push_back(keys);
            return {};
        }
        case 1:
            return "the DDE Server transfer mode is not available in headless mode yet";
        default:
            return {};  // Log To Disk: the session appends to LogFileName itself
    }
}

}  // namespace tessaron
