#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "gui/dialogs/about_box.h"
#include "gui_test_support.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_user_prompts.h"

namespace tessaron {
namespace {

TEST(QtPrompts, MessageBoxCarriesTextTitleIconButtonsAndDetail) {
    struct Case {
        Message In;
        QString Title;
        QMessageBox::Icon Icon;
        QMessageBox::StandardButtons Buttons;
        QMessageBox::StandardButton Default;
    };
    const Case cases[] = {
        {{"Save Current Configuration?", "Tessaron", MessageIcon::Question, MessageButtons::YesNoCancel, ""},
         "Tessaron",
         QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Yes},
        {{"File I/O Error", "", MessageIcon::Critical, MessageButtons::Ok, "Permission denied"},
         "Tessaron",
         QMessageBox::Critical,
         QMessageBox::Ok,
         QMessageBox::Ok},
        {{"Log file", "Log Error", MessageIcon::Exclamation, MessageButtons::RetryCancel, ""},
         "Log Error",
         QMessageBox::Warning,
         QMessageBox::Retry | QMessageBox::Cancel,
         QMessageBox::Retry},
        {{"x", "t", MessageIcon::None, MessageButtons::AbortRetryIgnore, ""},
         "t",
         QMessageBox::NoIcon,
         QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
         QMessageBox::Abort},
    };
    for (const Case& c : cases) {
        auto box = BuildMessageBox(c.In, nullptr);
        EXPECT_EQ(box->text(), QString::fromStdString(c.In.Text));
        EXPECT_EQ(box->windowTitle(), c.Title);
        EXPECT_EQ(box->icon(), c.Icon);
        EXPECT_EQ(box->standardButtons(), c.Buttons);
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.Default);
        EXPECT_EQ(box->detailedText(), QString::fromStdString(c.In.Detail));
    }
    Message twoLines;
    twoLines.Text = "File I/O Error Writing To: /x.log\rNo space left on device\r\nRetry?";
    EXPECT_EQ(BuildMessageBox(twoLines, nullptr)->text(),
              "File I/O Error Writing To: /x.log\nNo space left on device\nRetry?");
    EXPECT_EQ(AnswerForButton(QMessageBox::No), MessageAnswer::No);
    EXPECT_EQ(AnswerForButton(QMessageBox::Cancel), MessageAnswer::Cancel);
}

TEST(QtPrompts, FileFiltersMatchTheExtensionInAnyCase) {
    EXPECT_EQ(
        QtNameFilters("Tessaron Config (*.QR3)|*.QR3|Tessaron 1.x Config (*.QR1)|*.QR1|All Files (*.*)|*.*"),
        (QStringList{"Tessaron Config (*.QR3 *.qr3)", "Tessaron 1.x Config (*.QR1 *.qr1)", "All Files (*)"}));
    EXPECT_EQ(QtNameFilters("Tessaron Log (*.log)|*.log"), QStringList{"Tessaron Log (*.log *.LOG)"});
}

TEST(QtPrompts, FileDialogTakesTitleFolderNameAndSaveOptions) {
    gui_test::TempFolder folder;
    FileDialogRequest r;
    r.Title = "Save Tessaron Configuration As...";
    r.Filter = "Tessaron Config (*.QR3)|*.QR3|All Files (*.*)|*.*";
    r.DefaultExtension = "QR3";
    r.InitialName = folder.File("scale.qr3");
    r.Save = true;
    auto dialog = BuildFileDialog(r, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Save Tessaron Configuration As...");
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->defaultSuffix(), "QR3");
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(QFileInfo(dialog->directory().absolutePath()).canonicalFilePath(),
              QFileInfo(QString::fromStdString(folder.File(""))).canonicalFilePath());

    r.Save = false;
    r.FileMustExist = true;
    EXPECT_EQ(BuildFileDialog(r, nullptr)->fileMode(), QFileDialog::ExistingFile);
}

TEST(QtPrompts, AChooserOfProgramsMarksTheFilesThatCanRun) {
    gui_test::TempFolder folder;
    const QString program = QString::fromStdString(folder.File("logger"));
    const QString notes = QString::fromStdString(folder.File("notes"));
    for (const QString& name : {program, notes}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto image = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };

    FileDialogRequest r;
    r.Filter = "All Files (*.*)|*.*";
    r.MarkExecutables = true;
    auto dialog = BuildFileDialog(r, nullptr);
    QAbstractFileIconProvider* icons = dialog->iconProvider();
    ASSERT_NE(icons, nullptr);
    EXPECT_NE(image(icons->icon(QFileInfo(program))), image(icons->icon(QFileInfo(notes))));
    EXPECT_EQ(dialog->nameFilters(), QStringList{"All Files (*)"});
}

TEST(QtPrompts, APathThatMustExistIsRefusedWhenItsFolderIsMissing) {
    gui_test::TempFolder folder;
    FileDialogRequest r;
    const QString newFile = QString::fromStdString(folder.File("new.log"));
    const QString inMissingFolder = QString::fromStdString(folder.File("missing/new.log"));
    EXPECT_EQ(FileDialogRefusal(r, inMissingFolder), "");
    r.PathMustExist = true;
    EXPECT_EQ(FileDialogRefusal(r, newFile), "");  // the file itself need not exist
    EXPECT_TRUE(FileDialogRefusal(r, inMissingFolder).contains("does not exist"))
        << inMissingFolder.toStdString();
}

TEST(QtClipboardTest, TextAndLinkTravelTogether) {
    QtClipboard clipboard;
    clipboard.SetTextAndLink("12.5", "Tessaron|COM1!Field(1)");
    EXPECT_EQ(clipboard.Text(), "12.5");
    EXPECT_EQ(clipboard.Link(), "Tessaron|COM1!Field(1)");
    clipboard.SetText("plain \xE9");
    EXPECT_EQ(clipboard.Text(), "plain \xE9");
    EXPECT_EQ(clipboard.Link(), "");
}

TEST(AboutBoxTest, ShowsNameVersionAndLicenceAndTheSplashHasNoButton) {
    AboutBox about;
    EXPECT_EQ(about.findChild<QLabel*>("ProgramName")->text(), "Tessaron");
    EXPECT_TRUE(about.findChild<QLabel*>("Version")->text().contains(TESSARON_VERSION));
    EXPECT_TRUE(about.findChild<QLabel*>("Licence")->text().contains("MIT"));
    EXPECT_NE(about.findChild<QAbstractButton*>("OkButton"), nullptr);
    EXPECT_TRUE(gui_test::SaveScreenshot(about, "about_box"));
    about.close();

    // The backend that types, as the start line names it.
    AboutBox::SetKeystrokeBackend("Wayland (wlroots window list and virtual keyboard on wayland-1)");
    AboutBox named;
    EXPECT_EQ(named.findChild<QLabel*>("KeystrokeBackend")->text(),
              "Keystrokes and hot keys: Wayland (wlroots window list and virtual keyboard on wayland-1)");
    EXPECT_TRUE(gui_test::SaveScreenshot(named, "about_box_wayland"));
    named.close();
    AboutBox::SetKeystrokeBackend("");

    AboutBox splash(AboutBox::Use::Splash);
    EXPECT_EQ(splash.findChild<QAbstractButton*>("OkButton"), nullptr);
    EXPECT_TRUE(splash.windowTitle().isEmpty());
    EXPECT_TRUE(gui_test::SaveScreenshot(splash, "splash"));
    splash.close();
}

}  // namespace
}  // namespace tessaron
