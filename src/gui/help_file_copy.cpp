#include "gui/help_file_copy.h"

#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "setup/help_file.h"

namespace tessaron {

QString ReadableHelpFile(const QString& found, const QString& cacheDir) {
    if (!IsCompressedHelpFile(QFile::encodeName(found).toStdString())) return found;
    if (!QDir().mkpath(cacheDir)) return QString();
    gzFile in = gzopen(QFile::encodeName(found).constData(), "rb");
    if (!in) return QString();
    const QString copyPath = QDir(cacheDir).filePath("README.md");
    QSaveFile out(copyPath);
    bool ok = out.open(QIODevice::WriteOnly);
    char buffer[16384];
    while (ok) {
        const int count = gzread(in, buffer, sizeof buffer);
        if (count < 0) ok = false;
        if (count <= 0) break;
        ok = out.write(buffer, count) == count;
    }
    // A file cut short reads as far as it goes; only the close tells that its end was missing.
    if (gzclose(in) != Z_OK) ok = false;
    if (!ok) {
        out.cancelWriting();
        return QString();
    }
    return out.commit() ? copyPath : QString();
}

}  // namespace tessaron
