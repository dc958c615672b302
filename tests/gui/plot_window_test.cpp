// The runtime window's plot: opened and closed from the button and the View menu, the
// statistics of what it shows, limits, the exports, and how it follows the session.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <fstream>
#include <iterator>

#include "gui/windows/plot_window.h"
#include "gui_test_support.h"

namespace tessaron {
namespace {

using gui_test::FlushDeletes;
using gui_test::Rig;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// A balance's configuration activated in Test Mode on the fake device, with the plot open.
struct Plotted {
    Rig rig;
    std::unique_ptr<SetupWindow> form;
    RuntimeWindow* window = nullptr;

    Plotted() {
        rig.Config().ConfigFileName = "/data/balance.QR3";
        rig.Config().TransferMode = 2;  // Log To Disk
        rig.Config().LogFileName = rig.Folder.File("balance.log");
        form = std::make_unique<SetupWindow>(*rig.App, Rig::Services());
        form->SetShowSplash(false);
        form->ActivateTestMode();
        window = form->Runtime();
        window->findChild<QPushButton*>("PlotButton")->click();
    }
    ~Plotted() {
        form.reset();
        FlushDeletes();
    }
    PlotWindow& Plot() { return *window->Plot(); }
    template <typename T>
    T* Find(const char* name) {
        return window->Plot()->findChild<T*>(name);
    }
    // Records arrive one by one, a tenth of a second apart.
    void Receive(const std::vector<std::string>& readings) {
        for (const std::string& r : readings) {
            rig.Time.Advance(100);
            rig.Time.Local.Millisecond = (rig.Time.Local.Millisecond + 100) % 1000;
            if (rig.Time.Local.Millisecond == 0) ++rig.Time.Local.Second;
            rig.FakeDevice.Incoming += r + "\r\n";
            window->OnTick();
        }
        Plot().RefreshNow();
    }
    QString Stats() { return Find<QLabel>("PlotStats")->text(); }
    void SetLimit(const char* name, const QString& text) {
        auto* box = Find<QLineEdit>(name);
        box->setText(text);
        emit box->editingFinished();
    }
};

TEST(Plot, TheButtonAndTheViewMenuOpenAndCloseItTogether) {
    Plotted p;
    auto* button = p.window->findChild<QPushButton*>("PlotButton");
    auto* entry = p.window->findChild<QAction*>("mnuPlot");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(p.window->menuBar()->cornerWidget(), button);
    EXPECT_TRUE(entry->isChecked());
    ASSERT_NE(p.window->Plot(), nullptr);
    EXPECT_EQ(p.Plot().objectName(), "PlotWindow");
    EXPECT_EQ(p.Plot().windowTitle(), "Plot - Tessaron - COM1");
    for (const char* name : {"PlotField", "PlotSpan", "PlotLowLimit", "PlotHighLimit", "PlotStats",
                             "PlotExportCsv", "PlotExportPng"})
        EXPECT_NE(p.Plot().findChild<QWidget*>(name), nullptr) << name;
    EXPECT_TRUE(gui_test::SaveScreenshot(*p.window, "runtime_plot_button"));

    entry->trigger();
    EXPECT_EQ(p.window->Plot(), nullptr);
    EXPECT_FALSE(button->isChecked());
    button->click();
    ASSERT_NE(p.window->Plot(), nullptr);
    EXPECT_TRUE(entry->isChecked());
    // Its own close button closes it the same way.
    p.Plot().close();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.window->Plot(), nullptr);
    EXPECT_FALSE(entry->isChecked());
    EXPECT_FALSE(button->isChecked());
}

TEST(Plot, AfterAThousandRecordsShowsTheStatisticsOfWhatItShowsAndCountsTheRest) {
    Plotted p;
    p.Find<QSpinBox>("PlotSpan")->setValue(1000);
    std::vector<std::string> readings;
    for (int i = 1; i <= 1000; ++i) readings.push_back(std::to_string(i));
    readings.insert(readings.begin() + 500, "ERR");
    p.Receive(readings);
    EXPECT_EQ(p.Plot().Series().Readings().size(), 1000u);
    EXPECT_EQ(p.Stats(),
              "Min 1   Max 1000   Mean 500.5   Std dev 288.819   Count 1000   Skipped 1 (not numbers)");

    p.Find<QSpinBox>("PlotSpan")->setValue(10);  // the last ten: 991..1000
    EXPECT_EQ(p.Stats(),
              "Min 991   Max 1000   Mean 995.5   Std dev 3.02765   Count 10   Skipped 1 (not numbers)");
}

TEST(Plot, LimitsMarkTheReadingsOutsideThemAndAreKeptForTheConfiguration) {
    Plotted p;
    p.Receive({"12.40", "12.50", "12.61", "12.55", "12.38"});
    p.SetLimit("PlotLowLimit", "12.45");
    p.SetLimit("PlotHighLimit", "12.6");
    EXPECT_EQ(p.Plot().OutsideDrawn(), 3);  // 12.40, 12.61 and 12.38
    EXPECT_EQ(p.rig.Settings.GetSetting("Tessaron", "Plot /data/balance.QR3", "LowLimit", ""), "12.45");
    EXPECT_TRUE(gui_test::SaveScreenshot(p.Plot(), "plot_window"));

    // Not a number: a beep, and the box shows the limit it had.
    const int beeps = p.rig.Beeper.Beeps;
    p.SetLimit("PlotHighLimit", "twelve");
    EXPECT_EQ(p.rig.Beeper.Beeps, beeps + 1);
    EXPECT_EQ(p.Find<QLineEdit>("PlotHighLimit")->text(), "12.6");
    p.SetLimit("PlotHighLimit", "");
    EXPECT_FALSE(p.Plot().Choices().Limits.High.has_value());

    // Closed and opened again: the same choices.
    p.window->SetPlotShown(false);
    p.window->SetPlotShown(true);
    EXPECT_EQ(p.Find<QLineEdit>("PlotLowLimit")->text(), "12.45");
    EXPECT_EQ(p.Find<QLineEdit>("PlotHighLimit")->text(), "");
}

TEST(Plot, ExportsTheSeriesAsCsvAndTheChartAsPng) {
    Plotted p;
    p.Receive({"12.50", "12.51", "x", "12.49"});
    const std::string csv = p.rig.Folder.File("series.csv"), png = p.rig.Folder.File("chart.png");
    p.rig.Prompts.FileAnswers = {csv, png};
    p.Find<QPushButton>("PlotExportCsv")->click();
    p.Find<QPushButton>("PlotExportPng")->click();
    const std::string rows = ReadFile(csv);
    EXPECT_EQ(rows.substr(0, 19), "Record,Time,Value\r\n");
    EXPECT_NE(rows.find("\r\n1,"), std::string::npos);
    EXPECT_NE(rows.find(",12.50\r\n"), std::string::npos);
    EXPECT_NE(rows.find("\r\n4,"), std::string::npos);  // the record number, with the skipped one counted
    EXPECT_EQ(rows, p.Plot().Series().Csv());
    EXPECT_EQ(ReadFile(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_TRUE(p.rig.Prompts.Messages.empty());

    p.rig.Prompts.FileAnswers = {"/nonexistent-folder/series.csv"};
    p.Find<QPushButton>("PlotExportCsv")->click();
    ASSERT_EQ(p.rig.Prompts.Messages.size(), 1u);
    EXPECT_EQ(p.rig.Prompts.Messages[0].Text,
              "The series could not be written to /nonexistent-folder/series.csv.");
}

TEST(Plot, FollowsSuspendAndReset) {
    Plotted p;
    p.Receive({"1", "2"});
    p.window->OnSuspend();
    p.Plot().RefreshNow();
    EXPECT_EQ(p.Plot().windowTitle(), "Plot - Tessaron - COM1 (S)");
    EXPECT_TRUE(p.Stats().endsWith("(suspended)"));
    p.window->OnSuspend();
    p.window->OnReset();
    p.Plot().RefreshNow();
    EXPECT_EQ(p.Stats(), "No readings yet");
    p.Receive({"7"});
    EXPECT_EQ(p.Plot().Series().Readings().front().Number, "1");  // counting starts again
}

TEST(Plot, AReloadBringsTheNewConfigurationsFieldsAndChoices) {
    Plotted p;
    p.Receive({"1", "2"});
    const std::string other = p.rig.WriteConfig("scale.QR3", [](Configuration& c) {
        c.NumFields = 3;
        c.TransferMode = 2;
    });
    PlotChoices saved;
    saved.Field = 3;
    saved.Span = {5, PlotSpanUnit::Minutes};
    SavePlotChoices(p.rig.Settings, other, saved);

    p.window->ReloadConfiguration(other);
    p.Plot().RefreshNow();
    auto* field = p.Find<QComboBox>("PlotField");
    EXPECT_EQ(field->count(), 3);
    EXPECT_EQ(field->currentText(), "Field 3");
    EXPECT_EQ(p.Find<QSpinBox>("PlotSpan")->value(), 5);
    EXPECT_EQ(p.Find<QComboBox>("PlotSpanUnit")->currentText(), "minutes");
    EXPECT_EQ(p.Stats(), "No readings yet");
}

}  // namespace
}  // namespace tessaron
