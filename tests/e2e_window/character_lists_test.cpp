// The lists of character codes on a real X server (openbox, the fonts a desktop has): in every
// row the value, the character and its name stand apart, each under its heading, whatever
// widths the glyphs of the control codes have in the fonts they come from.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "gui/dialogs/record_wizard_dialogs.h"
#include "gui/dialogs/translation_table_dialog.h"
#include "gui/gui_test_support.h"
#include "gui/widgets/picker_dialogs.h"
#include "window_manager_session.h"

namespace tessaron {
namespace {

// Where each run of ink starts in a strip of the image: runs at least `gap` blank pixel
// columns apart are separate. Ink is what differs clearly from the strip's background.
std::vector<int> InkRuns(const QImage& image, const QRect& strip, int gap) {
    const QColor background = image.pixelColor(strip.right() - 1, strip.top() + 1);
    const auto ink = [&](int x) {
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) >
                150)
                return true;
        }
        return false;
    };
    std::vector<int> starts;
    int blank = gap;
    for (int x = strip.left(); x < strip.right(); ++x) {
        if (!ink(x)) {
            ++blank;
            continue;
        }
        if (blank >= gap) starts.push_back(x);
        blank = 0;
    }
    return starts;
}

struct ListUnderTest {
    QWidget* Dialog;
    QListWidget* List;
    QLabel* Heading;
    std::vector<int> Rows;  // the rows whose name must stand under NameWord
    int NameWord;           // index of the heading word over the names
    int CharWord;           // over the characters
    bool TranslationLast;   // a translation follows the name
    std::string Name;
};

void ExpectColumnsUnderTheirHeadings(const ListUnderTest& t) {
    SCOPED_TRACE(t.Name);
    t.Dialog->show();
    t.List->clearSelection();
    t.List->setCurrentIndex(QModelIndex());
    t.List->scrollToTop();
    QTest::qWait(300);
    const QImage shot = t.Dialog->grab().toImage();
    shot.save(QString::fromStdString(gui_test::ScreenshotDir() + "/" + t.Name + "_under_openbox.png"));
    const qreal cell = QFontMetricsF(t.List->font()).horizontalAdvance(QLatin1Char('0'));
    const int gap = static_cast<int>(std::ceil(1.5 * cell));

    const std::vector<int> words = InkRuns(shot, t.Heading->geometry(), gap);
    ASSERT_GT(static_cast<int>(words.size()), t.NameWord) << "heading words: " << words.size();
    const int nameAt = words[static_cast<size_t>(t.NameWord)];
    const int charAt = words[static_cast<size_t>(t.CharWord)];
    for (const int row : t.Rows) {
        QRect rect = t.List->visualItemRect(t.List->item(row));
        if (!t.List->viewport()->rect().contains(rect)) continue;
        rect.moveTopLeft(t.List->viewport()->mapTo(t.Dialog, rect.topLeft()));
        const std::vector<int> runs = InkRuns(shot, rect, gap);
        const size_t name = runs.size() - (t.TranslationLast ? 2 : 1);
        ASSERT_GE(runs.size(), t.TranslationLast ? 3u : 2u) << "row " << row;
        // The name stands on its own under its heading word, never run into the character.
        EXPECT_LE(std::abs(runs[name] - nameAt), 2)
            << "row " << row << ": name at " << runs[name] << ", its heading at " << nameAt;
        const bool glyph = runs.size() == (t.TranslationLast ? 4u : 3u);
        if (glyph)
            EXPECT_LE(std::abs(runs[1] - charAt), static_cast<int>(cell))
                << "row " << row << ": character at " << runs[1] << ", its heading at " << charAt;
        if (t.TranslationLast)
            EXPECT_LE(std::abs(runs.back() - words.back()), 2) << "row " << row << ": translation";
    }
    t.Dialog->hide();
}

std::vector<int> ControlRows() {
    std::vector<int> rows;
    rows.reserve(32);
    for (int c = 0; c < 32; ++c) rows.push_back(c);
    return rows;
}

TEST(CharacterListsUnderOpenbox, NamesAndCharactersStandUnderTheirHeadings) {
    if (!e2e_window::NoWindowManager.empty()) GTEST_SKIP() << e2e_window::NoWindowManager;
    gui_test::Rig rig;
    PickerDialogs pickers(*rig.App, nullptr);
    AsciiChart& chart = pickers.Chart();
    // "Value   Char     Code": the names under "Code", the characters under "Char".
    ExpectColumnsUnderTheirHeadings({&chart, chart.findChild<QListWidget*>("AsciiMenu"),
                                     chart.findChild<QLabel*>("Label2"), ControlRows(), 2, 1, false,
                                     "ascii_chart"});

    DelimiterDialog delimiters(*rig.App);
    delimiters.Load();
    std::vector<int> rows = ControlRows();
    rows.insert(rows.end(), {32, 44});  // SPACE, COMMA
    // " ASCII     Char    Ctrl"
    ExpectColumnsUnderTheirHeadings({&delimiters, delimiters.findChild<QListWidget*>("DelimOptions"),
                                     delimiters.findChild<QLabel*>("Label3"), rows, 2, 1, false,
                                     "delimiters"});

    TranslationTableDialog table(*rig.App, pickers, TranslationTableDialog::Opening::PreInput);
    table.Load();
    // "Value    Char    Control               Translation"
    ExpectColumnsUnderTheirHeadings({&table, table.findChild<QListWidget*>("TransTable"),
                                     table.findChild<QLabel*>("Label2"), ControlRows(), 2, 1, true,
                                     "translation_table"});
}

}  // namespace
}  // namespace tessaron
