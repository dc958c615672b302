#include "gui/windows/help_window.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/app_icon.h"
#include "gui/help/manual_pages.h"

namespace tessaron {
namespace {

constexpr int PageRole = Qt::UserRole;

QStringList SearchWords(const QString& text) { return text.toLower().split(u' ', Qt::SkipEmptyParts); }

}  // namespace

void ManualBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    QTextBrowser::doSetSource(name, type);
    if (ManualPageOf(name).isEmpty()) return;
    // Qt's Markdown reader gives headings no anchors: the page's links and F1 go to them.
    AddHeadingAnchors(*document());
    if (name.hasFragment()) scrollToAnchor(name.fragment());
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowTitle(tr("Tessaron Help"));
    setWindowIcon(TessaronIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    auto* searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setObjectName("HelpSearchLabel");
    search_ = new QLineEdit(this);
    search_->setObjectName("HelpSearch");
    search_->setAccessibleName(tr("Search the manual"));
    search_->setAccessibleDescription(
        tr("Lists the pages that hold every word; Enter goes to the next place"));
    search_->setPlaceholderText(tr("Words to find"));
    search_->setClearButtonEnabled(true);
    searchLabel->setBuddy(search_);
    searchResult_ = new QLabel(this);
    searchResult_->setObjectName("HelpSearchResult");
    auto* contentsLabel = new QLabel(tr("C&ontents:"), this);
    contentsLabel->setObjectName("HelpContentsLabel");
    contents_ = new QListWidget(this);
    contents_->setObjectName("HelpContents");
    contents_->setAccessibleName(tr("Contents"));
    contents_->setAccessibleDescription(tr("The pages of the manual"));
    contentsLabel->setBuddy(contents_);
    for (const QString& page : ManualContents()) {
        auto* item = new QListWidgetItem(ManualPageTitle(page), contents_);
        item->setData(PageRole, page);
    }
    for (const QString& page : ManualPages()) {
        QTextDocument document;
        document.setMarkdown(ManualPageText(page));
        pageTexts_[page] = document.toPlainText().toLower();
    }

    text_ = new ManualBrowser(this);
    text_->setObjectName("HelpText");
    text_->setAccessibleName(tr("Manual page"));
    text_->setOpenExternalLinks(true);

    back_ = new QPushButton(tr("&Back"), this);
    back_->setObjectName("HelpBack");
    back_->setEnabled(false);
    forward_ = new QPushButton(tr("&Forward"), this);
    forward_->setObjectName("HelpForward");
    forward_->setEnabled(false);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName("CloseButton");
    for (QPushButton* button : {back_, forward_, close}) button->setAutoDefault(false);

    connect(search_, &QLineEdit::textChanged, this, &HelpWindow::Search);
    connect(search_, &QLineEdit::returnPressed, this, &HelpWindow::FindNext);
    connect(contents_, &QListWidget::itemClicked, this, &HelpWindow::OpenListedPage);
    connect(contents_, &QListWidget::itemActivated, this, &HelpWindow::OpenListedPage);
    connect(text_, &QTextBrowser::sourceChanged, this, &HelpWindow::PageShown);
    connect(text_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(text_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(back_, &QPushButton::clicked, text_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, text_, &QTextBrowser::forward);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(searchLabel);
    sideLayout->addWidget(search_);
    sideLayout->addWidget(searchResult_);
    sideLayout->addWidget(contentsLabel);
    sideLayout->addWidget(contents_, 1);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(side);
    splitter->addWidget(text_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 700});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    setTabOrder(search_, contents_);
    setTabOrder(contents_, text_);
    resize(960, 700);
    ShowTopic(QString::fromLatin1(ManualIndexPage));
}

bool HelpWindow::ShowTopic(const QString& pageAndAnchor) {
    const QUrl url = ManualUrl(pageAndAnchor);
    if (ManualPageText(ManualPageOf(url)).isEmpty()) return false;
    text_->setSource(url, QTextDocument::MarkdownResource);
    return true;
}

QString HelpWindow::CurrentPage() const { return ManualPageOf(text_->source()); }

void HelpWindow::ShowOver(QWidget* host) {
    if (host == this) host = nullptr;
    if (host != parentWidget()) {
        const QRect place = geometry();
        const bool placed = testAttribute(Qt::WA_WState_Created);
        setParent(host, Qt::Window);
        if (placed) setGeometry(place);
    }
    if (host_ != host) {
        if (host_) host_->removeEventFilter(this);
        host_ = host;
        if (host_) host_->installEventFilter(this);
    }
    show();
    raise();
    activateWindow();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The dialog goes away: the window stays, reachable from wherever the user is now.
    if (watched == host_ && (event->type() == QEvent::Hide || event->type() == QEvent::DeferredDelete))
        Rehome();
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::Rehome() {
    QWidget* old = host_;
    QWidget* next = QApplication::activeModalWidget();
    if (next == old || (next && !next->isVisible())) next = nullptr;
    if (!next && old && old->parentWidget()) {
        QWidget* below = old->parentWidget()->window();
        if (below->isVisible() && below->isModal()) next = below;
    }
    const bool shown = isVisible();
    if (old) old->removeEventFilter(this);
    host_ = nullptr;
    const QRect place = geometry();
    setParent(next, Qt::Window);
    setGeometry(place);
    host_ = next;
    if (host_) host_->installEventFilter(this);
    if (shown) show();
}

void HelpWindow::PageShown(const QUrl& url) {
    const QString page = ManualPageOf(url);
    const QString title = ManualPageTitle(page);
    setWindowTitle(title.isEmpty() ? tr("Tessaron Help") : tr("Tessaron Help - %1").arg(title));
    const QSignalBlocker quiet(contents_);
    contents_->clearSelection();
    for (int row = 0; row < contents_->count(); ++row)
        if (contents_->item(row)->data(PageRole).toString() == page) {
            contents_->setCurrentRow(row);
            break;
        }
    MarkSearchWords();
}

void HelpWindow::OpenListedPage() {
    QListWidgetItem* item = contents_->currentItem();
    if (!item) return;
    const QString page = item->data(PageRole).toString();
    if (page != CurrentPage()) ShowTopic(page);
    if (words_.isEmpty()) return;
    text_->moveCursor(QTextCursor::Start);
    text_->find(words_.front());
}

bool HelpWindow::PageMatches(const QString& page) const {
    auto it = pageTexts_.find(page);
    if (it == pageTexts_.end()) return false;
    for (const QString& word : words_)
        if (!it->second.contains(word)) return false;
    return true;
}

void HelpWindow::Search(const QString& words) {
    words_ = SearchWords(words);
    int found = 0;
    for (int row = 0; row < contents_->count(); ++row) {
        QListWidgetItem* item = contents_->item(row);
        const bool matches = words_.isEmpty() || PageMatches(item->data(PageRole).toString());
        item->setHidden(!matches);
        found += matches ? 1 : 0;
    }
    if (words_.isEmpty())
        searchResult_->clear();
    else if (found == 0)
        searchResult_->setText(tr("No page holds these words."));
    else if (found == 1)
        searchResult_->setText(tr("1 page holds them."));
    else
        searchResult_->setText(tr("%1 pages hold them.").arg(found));
    MarkSearchWords();
}

void HelpWindow::MarkSearchWords() {
    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat mark;
    mark.setBackground(QColor(255, 230, 90));
    for (const QString& word : words_) {
        QTextCursor at(text_->document());
        for (;;) {
            at = text_->document()->find(word, at);
            if (at.isNull()) break;
            marks.append({at, mark});
        }
    }
    text_->setExtraSelections(marks);
}

void HelpWindow::FindNext() {
    if (words_.isEmpty()) return;
    if (text_->find(words_.front())) return;
    // Nothing further down: the next page that holds the words, from its start.
    const int rows = contents_->count();
    int current = contents_->currentRow();
    for (int step = 1; step <= rows; ++step) {
        const int row = (current + step + rows) % rows;
        QListWidgetItem* item = contents_->item(row);
        if (item->isHidden()) continue;
        contents_->setCurrentRow(row);
        OpenListedPage();
        return;
    }
}

}  // namespace tessaron
