// The user manual as the program carries it: the Markdown pages of docs/manual, built into the
// program as resources under :/manual, so that the help always matches the program it is in.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class QTextDocument;

namespace tessaron {

// The page everything else is reached from.
inline constexpr const char* ManualIndexPage = "index.md";

// The address of a page, with an optional "#anchor" ("records.md#the-end-of-a-record").
QUrl ManualUrl(const QString& pageAndAnchor);
// The page file name of an address inside the manual ("records.md"); empty for any other.
QString ManualPageOf(const QUrl& url);

// Every page the program carries, by file name, sorted.
QStringList ManualPages();
// The Markdown text of a page; empty when there is no such page.
QString ManualPageText(const QString& page);
// The pages the index links to, in the order of its links, the index first: the contents.
QStringList ManualContents();
// The page's title: the text of its first heading (its file name when it has none).
QString ManualPageTitle(const QString& page);

// The anchor a heading gets, as web hosts of Markdown make them: lower case, blanks become
// "-", and everything but letters, digits, "-" and "_" is left out ("Math expressions: x^2"
// gives "math-expressions-x2").
QString HeadingAnchor(const QString& heading);
// Gives every heading of a document loaded from Markdown its anchor (Qt's Markdown reader
// makes none); a second heading with the same anchor gets "-1", the next "-2" and so on.
void AddHeadingAnchors(QTextDocument& document);
// The anchor names a document holds.
QStringList DocumentAnchors(const QTextDocument& document);

}  // namespace tessaron
