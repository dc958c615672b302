// What the port analyzer and the virtual device windows share: the input box that shows what
// arrives, the output box that composes the bytes Send sends (a control-character box: Enter
// puts CR LF in, the ASCII chart any code), the Clear and Quit buttons and the Edit menu. It is
// the window's central area; each window places these controls and adds its own. The input box
// is a plain text box (the virtual device) or a stream view on a monitor (the analyzer).
#pragma once

#include <QWidget>
#include <string>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace tessaron {

class Application;
class Clipboard;
class ControlCharBox;
class PickerDialogs;
class StreamView;

class ByteView : public QWidget {
    Q_OBJECT
public:
    enum class Input { TextBox, Stream };
    ByteView(Application& app, QWidget* parent, Input input = Input::TextBox);

    // The bytes composed in the output box (codes 0..255).
    const std::string& OutputText() const;
    void SetOutputText(const std::string& text);

    // The ASCII chart that "ASCII Chart" and Edit > "ASCII Chart..." open; without one both
    // stay disabled.
    void SetPickers(PickerDialogs* pickers);
    // The chart: the chosen character in place of the output box's selection, the focus back
    // in the box.
    void OnAsciiChart();
    // The system clipboard of the output box (tests give a fake); null: the real one.
    void SetSystemClipboard(Clipboard* clipboard);

    // Text appended to the input box, as it arrives.
    void AppendInput(const std::string& text);
    // Clear: the input box emptied, the focus in it.
    void OnClear();

    QLabel* InputLabel() const { return inputLabel_; }
    // The input box `Buffer`: the text box, or the stream view.
    QWidget* InputWidget() const;
    QPlainTextEdit* InputBox() const { return inputBox_; }  // null with Input::Stream
    StreamView* Stream() const { return stream_; }          // null with Input::TextBox
    QPushButton* ClearButton() const { return clearButton_; }
    QPushButton* QuitButton() const { return quitButton_; }
    QGroupBox* OutputFrame() const { return outputFrame_; }
    ControlCharBox* OutputBox() const { return outputBox_; }
    QPushButton* SendButton() const { return sendButton_; }
    QPushButton* AsciiChartButton() const { return asciiChartButton_; }
    QMenu* EditMenu() const { return editMenu_; }
    // Edit > Copy; copies the input box's selection unless a window connects its own, or the
    // output box's when that box was the last of the two to have the focus. A window's menu
    // bar may hold the same menu: a right click in the input box shows only this entry.
    QAction* CopyAction() const { return copy_; }
    // Whether Edit's commands act on the output box (it had the focus after the input box).
    bool OutputBoxActive() const { return outputActive_; }

    // Signals are named in camelBack, as the toolkit names its own.
    // NOLINTBEGIN(readability-identifier-naming)
signals:
    void sendClicked();
    void quitClicked();
    // NOLINTEND(readability-identifier-naming)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildEditMenu();

    PickerDialogs* pickers_ = nullptr;
    bool outputActive_ = false;
    QLabel* inputLabel_ = nullptr;
    QPlainTextEdit* inputBox_ = nullptr;
    StreamView* stream_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* quitButton_ = nullptr;
    QGroupBox* outputFrame_ = nullptr;
    ControlCharBox* outputBox_ = nullptr;
    QPushButton* sendButton_ = nullptr;
    QPushButton* asciiChartButton_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* chartAction_ = nullptr;
};

}  // namespace tessaron
