// Clipboard on QClipboard: text/plain plus the link format application/x-tessaron-link
// holding "App|Topic!Item".
#pragma once

#include "ports/clipboard.h"

namespace tessaron {

inline constexpr const char* LinkMimeType = "application/x-tessaron-link";

class QtClipboard : public Clipboard {
public:
    std::string Text() override;
    void SetText(const std::string& text) override;
    std::string Link() override;
    void SetTextAndLink(const std::string& text, const std::string& link) override;
};

}  // namespace tessaron
