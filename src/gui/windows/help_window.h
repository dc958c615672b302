// The program's help: the user manual that the program carries, one page at a time, with the
// list of its pages and a search over all of them. Links between pages open in the window,
// web addresses in the browser. F1 in a dialog brings the window to that dialog's page and
// into the dialog's reach (a modal dialog would otherwise shut the window out of the mouse
// and the keyboard).
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>
#include <map>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tessaron {

// A QTextBrowser that gives the headings of every page it loads their anchors and goes to the
// anchor of the address.
class ManualBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows a page of the manual ("records.md", "records.md#timed-input"); false when the
    // manual has no such page (the page shown stays).
    bool ShowTopic(const QString& pageAndAnchor);
    // Shows the window over `host` (the dialog the user is in; null: a window of its own),
    // brought to the front.
    void ShowOver(QWidget* host);

    // The page shown ("records.md"), and the anchor it was opened at.
    QString CurrentPage() const;
    ManualBrowser& Browser() { return *text_; }

    // The search: the contents list keeps the pages that hold every word, and the words are
    // marked in the page shown. Empty: every page again.
    void Search(const QString& words);
    // The next place of the search's words: further down the page shown, then in the next page
    // that holds them.
    void FindNext();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PageShown(const QUrl& url);
    void OpenListedPage();
    void MarkSearchWords();
    bool PageMatches(const QString& page) const;
    void Rehome();

    ManualBrowser* text_ = nullptr;
    QListWidget* contents_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* searchResult_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    std::map<QString, QString> pageTexts_;  // page -> its text as shown, in lower case
    QStringList words_;                     // the search, in lower case
    QPointer<QWidget> host_;
};

}  // namespace tessaron
