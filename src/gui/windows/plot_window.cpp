#include "gui/windows/plot_window.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

#include "engine/value.h"
#include "files/replace_file.h"
#include "gui/app_icon.h"
#include "platform/qt/qt_byte_text.h"

namespace tessaron {
namespace {

const QColor OutsideColour(0xd0, 0x20, 0x20);
const QColor LimitColour(0xe0, 0x80, 0x20);

// `failure`: the message when the file cannot be written, %1 its path.
bool WriteFile(UserPrompts& prompts, const FileDialogRequest& request, const std::string& content,
               const QString& failure, const QString& title) {
    const std::string path = prompts.FileDialog(request);
    if (path.empty()) return false;
    std::string reason;
    if (ReplaceFileContent(path, content, reason)) return true;
    Message m;
    m.Text = failure.arg(TextToQString(path)).toStdString();
    m.Title = title.toStdString();
    m.Icon = MessageIcon::Exclamation;
    m.Detail = reason;
    prompts.ShowMessage(m);
    return false;
}

}  // namespace

PlotWindow::PlotWindow(Application& app, RuntimeSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app), session_(session), suspended_(session.IsSuspended()) {
    setObjectName("PlotWindow");
    setWindowIcon(TessaronIcon());
    setAttribute(Qt::WA_DeleteOnClose, false);
    BuildControls();
    choices_ = LoadPlotChoices(app_.Settings(), app_.Config().ConfigFileName, app_.Config().NumFields);
    series_.SetSpan(choices_.Span);
    series_.SetLimits(choices_.Limits);
    ShowChoices();
    CaptionChanged(session_.Caption());
    feed_ = std::make_unique<PlotRecordFeed>(session_, *this);
    RefreshNow();
}

PlotWindow::~PlotWindow() = default;

int PlotWindow::OutsideDrawn() const { return static_cast<int>(outside_->count()); }

void PlotWindow::BuildControls() {
    field_ = new QComboBox(this);
    field_->setObjectName("PlotField");
    span_ = new QSpinBox(this);
    span_->setObjectName("PlotSpan");
    span_->setRange(1, PlotSpan::MaxReadings);
    span_->setToolTip(
        tr("How much the chart shows: the last so many readings, or minutes up to the newest reading"));
    span_->setAccessibleDescription(span_->toolTip());
    spanUnit_ = new QComboBox(this);
    spanUnit_->setObjectName("PlotSpanUnit");
    spanUnit_->addItems({tr("readings"), tr("minutes")});
    spanUnit_->setAccessibleName(tr("Unit of the span"));
    low_ = new QLineEdit(this);
    low_->setObjectName("PlotLowLimit");
    high_ = new QLineEdit(this);
    high_->setObjectName("PlotHighLimit");
    for (QLineEdit* box : {low_, high_}) {
        box->setPlaceholderText(tr("none"));
        box->setMaximumWidth(fontMetrics().horizontalAdvance(QString(12, QLatin1Char('0'))));
    }
    low_->setToolTip(tr("Readings below it are drawn red; empty: no lower limit"));
    high_->setToolTip(tr("Readings above it are drawn red; empty: no upper limit"));
    for (QLineEdit* box : {low_, high_}) box->setAccessibleDescription(box->toolTip());

    stats_ = new QLabel(this);
    stats_->setObjectName("PlotStats");
    stats_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    exportCsv_ = new QPushButton(tr("Export &CSV..."), this);
    exportCsv_->setObjectName("PlotExportCsv");
    exportCsv_->setToolTip(tr("The readings shown: record number, time and the field's text"));
    exportPng_ = new QPushButton(tr("Export &PNG..."), this);
    exportPng_->setObjectName("PlotExportPng");

    chart_ = new QChart;
    chart_->legend()->hide();
    chart_->setMargins(QMargins(4, 4, 4, 4));
    line_ = new QLineSeries(chart_);
    line_->setName(tr("Readings"));
    outside_ = new QScatterSeries(chart_);
    outside_->setName(tr("Outside the limits"));
    outside_->setColor(OutsideColour);
    outside_->setBorderColor(OutsideColour);
    outside_->setMarkerSize(7);
    lowLine_ = new QLineSeries(chart_);
    highLine_ = new QLineSeries(chart_);
    for (QLineSeries* limit : {lowLine_, highLine_}) {
        QPen pen(LimitColour);
        pen.setStyle(Qt::DashLine);
        pen.setWidth(1);
        limit->setPen(pen);
    }
    timeAxis_ = new QDateTimeAxis(chart_);
    timeAxis_->setTickCount(5);
    valueAxis_ = new QValueAxis(chart_);
    valueAxis_->setLabelFormat("%.6g");
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(valueAxis_, Qt::AlignLeft);
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{line_, lowLine_, highLine_, outside_}) {
        chart_->addSeries(s);
        s->attachAxis(timeAxis_);
        s->attachAxis(valueAxis_);
    }
    chartView_ = new QChartView(chart_, this);
    chartView_->setObjectName("PlotChart");
    chartView_->setRenderHint(QPainter::Antialiasing);

    const auto label = [this](const char* name, const QString& caption, QWidget* buddy) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(name);
        l->setBuddy(buddy);
        return l;
    };
    auto* choices = new QHBoxLayout;
    choices->addWidget(label("PlotFieldLabel", tr("&Field:"), field_));
    choices->addWidget(field_);
    choices->addSpacing(12);
    choices->addWidget(label("PlotSpanLabel", tr("&Last:"), span_));
    choices->addWidget(span_);
    choices->addWidget(spanUnit_);
    choices->addSpacing(12);
    choices->addWidget(label("PlotLowLimitLabel", tr("L&ow limit:"), low_));
    choices->addWidget(low_);
    choices->addWidget(label("PlotHighLimitLabel", tr("&High limit:"), high_));
    choices->addWidget(high_);
    choices->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(stats_, 1);
    bottom->addWidget(exportCsv_);
    bottom->addWidget(exportPng_);
    auto* all = new QVBoxLayout(this);
    all->addLayout(choices);
    all->addWidget(chartView_, 1);
    all->addLayout(bottom);
    resize(760, 460);

    refresh_ = new QTimer(this);
    refresh_->setSingleShot(true);
    refresh_->setInterval(RefreshMs);
    connect(refresh_, &QTimer::timeout, this, &PlotWindow::RefreshNow);
    connect(field_, &QComboBox::currentIndexChanged, this, [this] { ChoicesEdited(); });
    connect(span_, &QSpinBox::valueChanged, this, [this] { ChoicesEdited(); });
    connect(spanUnit_, &QComboBox::currentIndexChanged, this, [this] { ChoicesEdited(); });
    connect(low_, &QLineEdit::editingFinished, this, [this] { ChoicesEdited(); });
    connect(high_, &QLineEdit::editingFinished, this, [this] { ChoicesEdited(); });
    connect(exportCsv_, &QPushButton::clicked, this, &PlotWindow::OnExportCsv);
    connect(exportPng_, &QPushButton::clicked, this, &PlotWindow::OnExportPng);
}

// Fills the boxes from the choices (for this configuration's fields).
void PlotWindow::ShowChoices() {
    showing_ = true;
    field_->clear();
    const int fields = std::max<int>(1, app_.Config().NumFields);
    for (int i = 1; i <= fields; ++i) field_->addItem(tr("Field %1").arg(i));
    field_->setCurrentIndex(std::clamp(choices_.Field, 1, fields) - 1);
    spanUnit_->setCurrentIndex(choices_.Span.Unit == PlotSpanUnit::Minutes ? 1 : 0);
    span_->setMaximum(choices_.Span.Unit == PlotSpanUnit::Minutes ? PlotSpan::MaxMinutes
                                                                  : PlotSpan::MaxReadings);
    span_->setValue(choices_.Span.Count);
    const auto text = [this](const std::optional<double>& v) {
        std::string t = v ? DoubleText(*v) : std::string();
        if (app_.DecimalSeparator() != '.') std::replace(t.begin(), t.end(), '.', app_.DecimalSeparator());
        return TextToQString(t);
    };
    low_->setText(text(choices_.Limits.Low));
    high_->setText(text(choices_.Limits.High));
    showing_ = false;
}

bool PlotWindow::ReadLimit(QLineEdit* box, std::optional<double>& limit) {
    const std::string text = QStringToBytes(box->text().trimmed());
    if (text.empty()) {
        limit.reset();
        return true;
    }
    const std::optional<double> value = StrictNumberText(text, app_.DecimalSeparator());
    if (!value || !std::isfinite(*value)) return false;
    limit = value;
    return true;
}

void PlotWindow::ChoicesEdited() {
    if (showing_) return;
    PlotChoices edited = choices_;
    const int oldField = choices_.Field;
    edited.Field = field_->currentIndex() + 1;
    edited.Span.Unit = spanUnit_->currentIndex() == 1 ? PlotSpanUnit::Minutes : PlotSpanUnit::Readings;
    span_->setMaximum(edited.Span.Unit == PlotSpanUnit::Minutes ? PlotSpan::MaxMinutes
                                                                : PlotSpan::MaxReadings);
    edited.Span.Count = span_->value();
    for (QLineEdit* box : {low_, high_}) {
        std::optional<double>& limit = box == low_ ? edited.Limits.Low : edited.Limits.High;
        if (!ReadLimit(box, limit)) {
            // Not a number: the box gets back what it held.
            app_.Beeper().Beep();
            ShowChoices();
            box->setFocus();
            box->selectAll();
            return;
        }
    }
    if (edited == choices_) return;
    choices_ = edited;
    SavePlotChoices(app_.Settings(), app_.Config().ConfigFileName, choices_);
    if (choices_.Field != oldField) series_.Clear();  // another field's readings start afresh
    series_.SetSpan(choices_.Span);
    series_.SetLimits(choices_.Limits);
    RefreshNow();
}

void PlotWindow::CaptionChanged(const std::string& runtimeCaption) {
    setWindowTitle(tr("Plot - %1").arg(TextToQString(runtimeCaption)));
}

void PlotWindow::RecordArrived(const DeliveredRecord& record) {
    const auto i = static_cast<size_t>(choices_.Field - 1);
    const std::string text = i < record.Fields.size() ? record.Fields[i] : std::string();
    series_.Add(record.Number, record.Time, text, app_.DecimalSeparator());
    ScheduleRefresh();
}

void PlotWindow::SessionReset() {
    series_.Clear();
    ScheduleRefresh();
}

void PlotWindow::ConfigurationReloaded() {
    // Another configuration: its own choices, and nothing of the old readings.
    choices_ = LoadPlotChoices(app_.Settings(), app_.Config().ConfigFileName, app_.Config().NumFields);
    series_.Clear();
    series_.SetSpan(choices_.Span);
    series_.SetLimits(choices_.Limits);
    ShowChoices();
    ScheduleRefresh();
}

void PlotWindow::SuspendChanged(bool suspended) {
    suspended_ = suspended;
    ScheduleRefresh();
}

void PlotWindow::ScheduleRefresh() {
    if (!refresh_->isActive()) refresh_->start();
}

void PlotWindow::RefreshNow() {
    refresh_->stop();
    const auto& readings = series_.Readings();
    const PlotLimits& limits = series_.Limits();
    // Two points per pixel column at most, whatever the span holds.
    const std::vector<size_t> shown =
        series_.Decimated(static_cast<size_t>(std::max(100, chartView_->width() / 2)));
    QList<QPointF> points, outside;
    points.reserve(static_cast<qsizetype>(shown.size()));
    for (size_t i : shown) {
        const QPointF p(static_cast<qreal>(readings[i].UtcMs()), readings[i].Value);
        points.append(p);
        if (limits.Outside(readings[i].Value)) outside.append(p);
    }
    line_->replace(points);
    outside_->replace(outside);

    const PlotStats s = series_.Stats();
    qint64 from = QDateTime::currentMSecsSinceEpoch(), to = from;
    if (!readings.empty()) {
        from = readings.front().UtcMs();
        to = readings.back().UtcMs();
    }
    if (to - from < 2000) from = to - 2000;
    timeAxis_->setRange(QDateTime::fromMSecsSinceEpoch(from), QDateTime::fromMSecsSinceEpoch(to));
    // Labels as fine as the span needs.
    const qint64 span = to - from;
    timeAxis_->setFormat(span < 20000 ? "hh:mm:ss.zzz" : span < 86400000 ? "hh:mm:ss" : "MM-dd hh:mm");
    double low = s.Count ? s.Min : 0, high = s.Count ? s.Max : 1;
    for (const std::optional<double>& limit : {limits.Low, limits.High})
        if (limit) {
            low = std::min(low, *limit);
            high = std::max(high, *limit);
        }
    const double margin = high > low ? (high - low) * 0.08 : std::max(1e-9, std::abs(high) * 0.01 + 0.5);
    valueAxis_->setRange(low - margin, high + margin);
    valueAxis_->applyNiceNumbers();
    const auto limitLine = [from, to](QLineSeries* series, const std::optional<double>& limit) {
        QList<QPointF> ends;
        if (limit)
            ends = {QPointF(static_cast<qreal>(from), *limit), QPointF(static_cast<qreal>(to), *limit)};
        series->replace(ends);
    };
    limitLine(lowLine_, limits.Low);
    limitLine(highLine_, limits.High);

    QString text;
    if (s.Count == 0) {
        text = tr("No readings yet");
    } else {
        text = tr("Min %1   Max %2   Mean %3   Std dev %4   Count %5")
                   .arg(QString::fromStdString(StatText(s.Min)), QString::fromStdString(StatText(s.Max)),
                        QString::fromStdString(StatText(s.Mean)), QString::fromStdString(StatText(s.StdDev)))
                   .arg(s.Count);
    }
    if (series_.Skipped() > 0) text += tr("   Skipped %1 (not numbers)").arg(series_.Skipped());
    if (suspended_) text += tr("   (suspended)");
    stats_->setText(text);
}

void PlotWindow::OnExportCsv() {
    FileDialogRequest request;
    request.Title = tr("Export Series As...").toStdString();
    request.Filter = tr("CSV Files (*.csv)|*.csv|All Files (*.*)|*.*").toStdString();
    request.DefaultExtension = "csv";
    request.Save = true;
    request.OverwritePrompt = true;
    WriteFile(app_.Prompts(), request, series_.Csv(), tr("The series could not be written to %1."),
              tr("File I/O Error"));
}

void PlotWindow::OnExportPng() {
    RefreshNow();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    chartView_->grab().save(&buffer, "PNG");
    FileDialogRequest request;
    request.Title = tr("Export Chart As...").toStdString();
    request.Filter = tr("PNG Images (*.png)|*.png|All Files (*.*)|*.*").toStdString();
    request.DefaultExtension = "png";
    request.Save = true;
    request.OverwritePrompt = true;
    WriteFile(app_.Prompts(), request, std::string(png.constData(), static_cast<size_t>(png.size())),
              tr("The chart could not be written to %1."), tr("File I/O Error"));
}

void PlotWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

}  // namespace tessaron
