// Port: the user's language for the texts the core shows (messages, captions, list entries).
// The desktop program installs the toolkit's translator at start-up; headless and the
// command-line tools install none, so what they print stays English. Stored values (files,
// bus replies, MQTT, log lines) never pass through here.
#pragma once

#include <string>

namespace tessaron {

class TextTranslator {
public:
    virtual ~TextTranslator() = default;
    // `text` (English, as written in the source) of `context` in the user's language, UTF-8;
    // empty when there is no translation.
    virtual std::string Translate(const char* context, const char* text) const = 0;
};

// The translator of the whole program, for as long as it lives; null goes back to English.
// Installed once before any window or thread starts, like the toolkit's own translators.
void InstallTextTranslator(const TextTranslator* translator);

// `text` in the user's language; English (the text itself, byte for byte) without a
// translator or a translation. Called with literals, so that lupdate finds them.
std::string TranslateText(const char* context, const char* text);

}  // namespace tessaron

// Marks a literal where it is defined (a constant shown elsewhere) for lupdate; the place that
// shows it calls TranslateText with the same context.
#define TESSARON_TEXT(context, text) text
