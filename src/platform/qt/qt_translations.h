// The user's language: the program's translation (translations/tessaron_<language>.ts, built
// into the program) and the toolkit's own (the buttons of message boxes and file dialogs),
// chosen from the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English when there is none.
// The core's texts are translated by the same catalogue, through the TextTranslator port.
#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>

#include "ports/text_translator.h"

namespace tessaron {

// The core's texts through the toolkit's installed translators (QCoreApplication::translate).
class QtTextTranslator : public TextTranslator {
public:
    std::string Translate(const char* context, const char* text) const override;
};

// Installs the translations of `locale` for as long as it lives (the program's whole run),
// and takes them out again when it goes. Needs the QApplication.
class QtTranslations {
public:
    explicit QtTranslations(const QLocale& locale = QLocale::system());
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Whether the program has a translation for the locale (false: English).
    bool Translated() const { return program_ != nullptr; }

    // Where the program's compiled translations are.
    static constexpr const char* Folder = ":/i18n";

private:
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> toolkit_;
    QtTextTranslator core_;
};

}  // namespace tessaron
