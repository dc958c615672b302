// The runtime window's plot (`PlotWindow`): a live chart of one numeric field over the last N
// readings or the last T minutes, with the limits that mark a reading outside them, the
// statistics of what is shown, and the series as CSV or the chart as PNG. It exists only
// while it is open, and hears the session through PlotRecordFeed.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "monitor/plot_choices.h"
#include "monitor/plot_record_feed.h"
#include "monitor/plot_series.h"
#include "runtime/application.h"

class QChart;
class QChartView;
class QComboBox;
class QDateTimeAxis;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QSpinBox;
class QTimer;
class QValueAxis;

namespace tessaron {

class PlotWindow : public QWidget, public PlotRecordSink {
    Q_OBJECT
public:
    // The chart is redrawn at most this often, however fast records come.
    static constexpr int RefreshMs = 200;

    PlotWindow(Application& app, RuntimeSession& session, QWidget* parent = nullptr);
    ~PlotWindow() override;

    // The runtime window's caption changed (suspend, resume, a lost device): the title follows.
    void CaptionChanged(const std::string& runtimeCaption);
    const PlotSeries& Series() const { return series_; }
    const PlotChoices& Choices() const { return choices_; }
    // Readings drawn as outside the limits.
    int OutsideDrawn() const;
    // Draws the chart and the statistics now (otherwise soon after records arrive).
    void RefreshNow();
    void OnExportCsv();
    void OnExportPng();

    // PlotRecordSink
    void RecordArrived(const DeliveredRecord& record) override;
    void SessionReset() override;
    void ConfigurationReloaded() override;
    void SuspendChanged(bool suspended) override;

    // Signals are named in camelBack, as the toolkit names its own.
    // NOLINTBEGIN(readability-identifier-naming)
signals:
    void closed();
    // NOLINTEND(readability-identifier-naming)

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ShowChoices();
    void ChoicesEdited();
    bool ReadLimit(QLineEdit* box, std::optional<double>& limit);
    void ScheduleRefresh();

    Application& app_;
    RuntimeSession& session_;
    PlotSeries series_;
    PlotChoices choices_;
    std::unique_ptr<PlotRecordFeed> feed_;
    bool suspended_ = false;
    bool showing_ = false;  // the boxes are being filled from the choices

    QComboBox* field_ = nullptr;
    QSpinBox* span_ = nullptr;
    QComboBox* spanUnit_ = nullptr;
    QLineEdit* low_ = nullptr;
    QLineEdit* high_ = nullptr;
    QLabel* stats_ = nullptr;
    QPushButton* exportCsv_ = nullptr;
    QPushButton* exportPng_ = nullptr;
    QChartView* chartView_ = nullptr;
    QChart* chart_ = nullptr;
    QLineSeries* line_ = nullptr;
    QScatterSeries* outside_ = nullptr;
    QLineSeries* lowLine_ = nullptr;
    QLineSeries* highLine_ = nullptr;
    QDateTimeAxis* timeAxis_ = nullptr;
    QValueAxis* valueAxis_ = nullptr;
    QTimer* refresh_ = nullptr;
};

}  // namespace tessaron
