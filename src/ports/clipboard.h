// Port: the system clipboard, plain text plus the data-exchange link format.
#pragma once

#include <string>

namespace tessaron {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string Text() = 0;
    virtual void SetText(const std::string& text) = 0;
    // "App|Topic!Item"; empty when the clipboard holds no link.
    virtual std::string Link() = 0;
    virtual void SetTextAndLink(const std::string& text, const std::string& link) = 0;
};

}  // namespace tessaron
