#include "platform/qt/qt_settings_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "platform/qt/qt_byte_text.h"

namespace tessaron {

namespace {

// An application name as a file name: path separators and NUL cannot appear in one.
QString FileNameOf(const std::string& application) {
    QString name = TextToQString(application);
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c == QChar(0)) c = u'_';
    if (name.isEmpty() || name == "." || name == "..") name = "_" + name;
    return name + ".ini";
}

// Group and key names: QSettings reads "/" as a level separator.
QString PartName(const std::string& text) {
    QString name = TextToQString(text);
    name.replace(u'/', u'_').replace(u'\\', u'_');
    return name;
}

}  // namespace

QtSettingsStore::QtSettingsStore(QString folder) : folder_(std::move(folder)) {
    if (folder_.isEmpty())
        folder_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Tessaron";
}

QString QtSettingsStore::FileFor(const std::string& application) const {
    return folder_ + "/" + FileNameOf(application);
}

std::string QtSettingsStore::GetSetting(const std::string& application, const std::string& section,
                                        const std::string& key, const std::string& defaultValue) {
    QSettings settings(FileFor(application), QSettings::IniFormat);
    const QVariant value = settings.value(PartName(section) + "/" + PartName(key));
    if (!value.isValid()) return defaultValue;
    return QStringToBytes(value.toString());
}

void QtSettingsStore::SaveSetting(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& value) {
    QDir().mkpath(folder_);
    QSettings settings(FileFor(application), QSettings::IniFormat);
    settings.setValue(PartName(section) + "/" + PartName(key), BytesToQString(value));
    settings.sync();
}

}  // namespace tessaron
