// What the port analyzer and the virtual device windows share: the input box that shows what
// arrives, the output box that composes the bytes Send sends (Enter puts CR LF in), the Clear
// and Quit buttons and the Edit menu. It is the window's central area; each window places
// these controls and adds its own.
#pragma once

#include <QWidget>
#include <string>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace tessaron {

class ByteView : public QWidget {
    Q_OBJECT
public:
    explicit ByteView(QWidget* parent);

    // The bytes composed in the output box (codes 0..255).
    const std::string& OutputText() const { return outputText_; }
    void SetOutputText(const std::string& text);

    // Text appended to the input box, as it arrives.
    void AppendInput(const std::string& text);
    // Clear: the input box emptied, the focus in it.
    void OnClear();

    QLabel* InputLabel() const { return inputLabel_; }
    QPlainTextEdit* InputBox() const { return inputBox_; }
    QPushButton* ClearButton() const { return clearButton_; }
    QPushButton* QuitButton() const { return quitButton_; }
    QGroupBox* OutputFrame() const { return outputFrame_; }
    QLineEdit* OutputBox() const { return outputBox_; }
    QPushButton* SendButton() const { return sendButton_; }
    QPushButton* AsciiChartButton() const { return asciiChartButton_; }
    QMenu* EditMenu() const { return editMenu_; }
    // Edit > Copy; copies the input box's selection unless a window connects its own.
    QAction* CopyAction() const { return copy_; }

signals:
    void sendClicked();
    void quitClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildEditMenu();
    void OutputEdited(const QString& text);

    std::string outputText_;
    QString shownOutput_;  // the output box's text for outputText_
    QLabel* inputLabel_ = nullptr;
    QPlainTextEdit* inputBox_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* quitButton_ = nullptr;
    QGroupBox* outputFrame_ = nullptr;
    QLineEdit* outputBox_ = nullptr;
    QPushButton* sendButton_ = nullptr;
    QPushButton* asciiChartButton_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QAction* copy_ = nullptr;
};

}  // namespace tessaron
