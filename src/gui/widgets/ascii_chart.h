// The ASCII chart `AsciiChart`: picks one of the 256 character codes, or one of the extra lines
// a caller has put on top of the list. Loaded once and then only hidden, so the last chosen
// line stays selected for the next use.
//
//     chart.SetExtraLines(PreInputChartExtraLines);   // optional, for as long as the caller needs
//     const std::string picked = chart.Pick();        // empty: cancelled
//     chart.ClearExtraLines();
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace tessaron {

class Application;

class AsciiChart : public QDialog {
    Q_OBJECT
public:
    explicit AsciiChart(Application& app, QWidget* parent = nullptr);

    // Shows the chart modally. Returns the character chosen, the text of a chosen extra line,
    // or the empty text when cancelled. Choosing marks the configuration changed.
    std::string Pick();
    // The result of the last showing (the shared chart result).
    const std::string& Result() const { return result_; }

    // Lines put on top of the list, counted as the lines beyond 256; the first line is
    // selected afterwards, as it is after clearing them.
    void SetExtraLines(const std::vector<std::string>& lines);
    void ClearExtraLines() { SetExtraLines({}); }

    // OK or a double click: the selected line's result; Cancel: the empty text.
    void OnOk();
    void OnCancel();

private:
    Application& app_;
    QListWidget* list_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    std::vector<std::string> extraLines_;
    std::string result_;
};

}  // namespace tessaron
