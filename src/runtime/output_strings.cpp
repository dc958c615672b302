#include "runtime/output_strings.h"

namespace tessaron {

std::vector<int> VisibleStringButtons(const Configuration& config) {
    std::vector<int> shown;
    for (int n = 1; n <= Configuration::MaxStrings; ++n)
        if (!config.StringText[static_cast<size_t>(n)].empty()) shown.push_back(n);
    return shown;
}

int StringButtonTop(int k) { return ButtonRowTop + StringButtonHeight * k; }

void SendOutputString(const Configuration& config, OutputQueue& queue, int n) {
    if (n < 1 || n > Configuration::MaxStrings) return;
    queue.QueueOutput(config.StringText[static_cast<size_t>(n)]);
}

}  // namespace tessaron
