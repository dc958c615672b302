#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tessaron {

std::string QtTextTranslator::Translate(const char* context, const char* text) const {
    const QString translated = QCoreApplication::translate(context, text);
    // Without a translation the toolkit gives the text back; the core keeps its own bytes then
    // (a text that is no UTF-8 would not survive the way through QString).
    if (translated == QString::fromUtf8(text)) return {};
    return translated.toStdString();
}

QtTranslations::QtTranslations(const QLocale& locale) {
    auto program = std::make_unique<QTranslator>();
    // English is the language of the source: it has no file, so C, POSIX and en_* find none.
    if (!program->load(locale, QStringLiteral("tessaron"), QStringLiteral("_"), QString::fromLatin1(Folder)))
        return;
    program_ = std::move(program);
    QCoreApplication::installTranslator(program_.get());
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        toolkit_ = std::move(toolkit);
        QCoreApplication::installTranslator(toolkit_.get());
    }
    InstallTextTranslator(&core_);
}

QtTranslations::~QtTranslations() {
    if (!program_) return;
    InstallTextTranslator(nullptr);
    if (toolkit_) QCoreApplication::removeTranslator(toolkit_.get());
    QCoreApplication::removeTranslator(program_.get());
}

}  // namespace tessaron
