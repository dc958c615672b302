// In-memory clipboard: plain text and the link text.
#pragma once

#include <string>

#include "ports/clipboard.h"

namespace tessaron {

class FakeClipboard : public Clipboard {
public:
    std::string PlainText, LinkText;

    std::string Text() override { return PlainText; }
    void SetText(const std::string& text) override {
        PlainText = text;
        LinkText.clear();
    }
    std::string Link() override { return LinkText; }
    void SetTextAndLink(const std::string& text, const std::string& link) override {
        PlainText = text;
        LinkText = link;
    }
};

}  // namespace tessaron
