#include "gui/help/manual_pages.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace tessaron {
namespace {

const QString ManualFolder = QStringLiteral(":/manual");

}  // namespace

QUrl ManualUrl(const QString& pageAndAnchor) {
    const qsizetype hash = pageAndAnchor.indexOf(u'#');
    QUrl url(QStringLiteral("qrc:/manual/") + (hash < 0 ? pageAndAnchor : pageAndAnchor.left(hash)));
    if (hash >= 0) url.setFragment(pageAndAnchor.mid(hash + 1));
    return url;
}

QString ManualPageOf(const QUrl& url) {
    if (url.scheme() != QStringLiteral("qrc")) return {};
    const QString path = url.path();
    if (!path.startsWith(QStringLiteral("/manual/"))) return {};
    return path.mid(8);
}

QStringList ManualPages() {
    QStringList pages = QDir(ManualFolder).entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
    return pages;
}

QString ManualPageText(const QString& page) {
    QFile file(ManualFolder + u'/' + page);
    if (page.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QStringList ManualContents() {
    QStringList contents{QString::fromLatin1(ManualIndexPage)};
    QTextDocument index;
    index.setMarkdown(ManualPageText(contents.front()));
    for (QTextBlock block = index.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QUrl link(it.fragment().charFormat().anchorHref());
            if (link.isEmpty() || !link.scheme().isEmpty() || link.path().contains(u'/')) continue;
            const QString page = link.path();
            if (page.endsWith(QStringLiteral(".md")) && !contents.contains(page) &&
                !ManualPageText(page).isEmpty())
                contents.append(page);
        }
    }
    return contents;
}

QString ManualPageTitle(const QString& page) {
    QTextDocument document;
    document.setMarkdown(ManualPageText(page));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0) return block.text().trimmed();
    return page;
}

QString HeadingAnchor(const QString& heading) {
    QString anchor;
    for (const QChar c : heading.trimmed().toLower()) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            anchor += c;
        else if (c == u' ')
            anchor += u'-';
    }
    return anchor;
}

void AddHeadingAnchors(QTextDocument& document) {
    QMap<QString, int> used;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.length() <= 1) continue;
        QString anchor = HeadingAnchor(block.text());
        const int seen = used.value(anchor, 0);
        used[anchor] = seen + 1;
        if (seen > 0) anchor += QStringLiteral("-%1").arg(seen);
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({anchor});
        cursor.mergeCharFormat(format);
    }
}

QStringList DocumentAnchors(const QTextDocument& document) {
    QStringList anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) anchors += it.fragment().charFormat().anchorNames();
    return anchors;
}

}  // namespace tessaron
