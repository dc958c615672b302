#include "ports/text_translator.h"

#include <atomic>

namespace tessaron {
namespace {

std::atomic<const TextTranslator*> installed{nullptr};

}  // namespace

void InstallTextTranslator(const TextTranslator* translator) { installed.store(translator); }

std::string TranslateText(const char* context, const char* text) {
    const TextTranslator* translator = installed.load();
    if (!translator) return text;
    std::string translated = translator->Translate(context, text);
    return translated.empty() ? std::string(text) : translated;
}

}  // namespace tessaron
