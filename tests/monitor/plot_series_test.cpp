#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fakes/fake_settings_store.h"
#include "monitor/plot_choices.h"
#include "monitor/plot_series.h"

namespace tessaron {
namespace {

LocalDateTime At(int minute, int second, int ms = 0) { return {2026, 5, 1, 12, minute, second, ms}; }

struct StatsCase {
    const char* Name;
    std::vector<std::string> Texts;
    char Separator;
    size_t Count, Skipped;
    double Min, Max, Mean, StdDev;
};

class Statistics : public ::testing::TestWithParam<StatsCase> {};

TEST_P(Statistics, OfTheNumbersShownWithOtherTextsSkippedAndCounted) {
    const StatsCase& c = GetParam();
    PlotSeries series;
    int n = 0;
    for (const std::string& text : c.Texts) series.Add(std::to_string(++n), At(0, n), text, c.Separator);
    const PlotStats s = series.Stats();
    EXPECT_EQ(s.Count, c.Count);
    EXPECT_EQ(series.Skipped(), c.Skipped);
    EXPECT_DOUBLE_EQ(s.Min, c.Min);
    EXPECT_DOUBLE_EQ(s.Max, c.Max);
    EXPECT_NEAR(s.Mean, c.Mean, 1e-12);
    EXPECT_NEAR(s.StdDev, c.StdDev, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Series, Statistics,
    ::testing::Values(
        StatsCase{"Readings", {"12.50", " 12.52 ", "12.48"}, '.', 3, 0, 12.48, 12.52, 12.5, 0.02},
        StatsCase{"TextsAreSkipped",
                  {"12.50", "ERR", "", "12.5 g", "1e999", "12.70"},
                  '.',
                  2,
                  4,
                  12.5,
                  12.7,
                  12.6,
                  std::sqrt(0.02)},
        StatsCase{"TheDecimalCommaToo", {"1,5", "2.5"}, ',', 2, 0, 1.5, 2.5, 2.0, std::sqrt(0.5)},
        StatsCase{"OneReadingHasNoSpread", {"-3"}, '.', 1, 0, -3, -3, -3, 0},
        StatsCase{"NoReadings", {"x"}, '.', 0, 1, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<StatsCase>& info) { return std::string(info.param.Name); });

TEST(PlotSeries, ThousandReadingsOfAKnownRamp) {
    PlotSeries series;
    series.SetSpan({1000, PlotSpanUnit::Readings});
    for (int i = 0; i < 1500; ++i) series.Add(std::to_string(i + 1), At(0, 0, i), std::to_string(i), '.');
    const PlotStats s = series.Stats();
    EXPECT_EQ(s.Count, 1000u);  // the last thousand: 500..1499
    EXPECT_EQ(s.Min, 500);
    EXPECT_EQ(s.Max, 1499);
    EXPECT_DOUBLE_EQ(s.Mean, 999.5);
}

struct LimitCase {
    std::optional<double> Low, High;
    double Value;
    bool Outside;
};

TEST(PlotLimits, MarkReadingsBeyondEitherLimitButNotOnIt) {
    const LimitCase cases[] = {
        {std::nullopt, std::nullopt, 1e9, false},
        {10.0, std::nullopt, 9.99, true},
        {10.0, std::nullopt, 10.0, false},
        {std::nullopt, 12.0, 12.01, true},
        {std::nullopt, 12.0, 12.0, false},
        {10.0, 12.0, 11.0, false},
        {10.0, 12.0, 9.0, true},
        {10.0, 12.0, 13.0, true},
    };
    for (const LimitCase& c : cases) {
        PlotLimits limits{c.Low, c.High};
        EXPECT_EQ(limits.Outside(c.Value), c.Outside) << c.Value;
    }
}

TEST(PlotSeries, AMinutesSpanEndsAtTheNewestReading) {
    PlotSeries series;
    series.SetSpan({2, PlotSpanUnit::Minutes});
    series.Add("1", At(0, 0), "1", '.');
    series.Add("2", At(1, 0), "2", '.');
    series.Add("3", At(2, 0), "3", '.');  // exactly two minutes after the first: it stays
    EXPECT_EQ(series.Readings().size(), 3u);
    series.Add("4", At(2, 0, 1), "4", '.');
    ASSERT_EQ(series.Readings().size(), 3u);
    EXPECT_EQ(series.Readings().front().Number, "2");
    series.SetSpan({1, PlotSpanUnit::Readings});
    EXPECT_EQ(series.Readings().size(), 1u);
    series.SetSpan({0, PlotSpanUnit::Readings});  // at least one
    EXPECT_EQ(series.Span().Count, 1);
}

TEST(PlotSeries, DrawsABoundedNumberOfPointsWithEveryPeakInOrder) {
    PlotSeries series;
    series.SetSpan({100000, PlotSpanUnit::Readings});
    for (int i = 0; i < 10000; ++i) {
        const double v = i == 5003 ? 99 : i == 7777 ? -99 : std::sin(i / 50.0);
        series.Add(std::to_string(i), At(0, 0), std::to_string(v), '.');
    }
    const std::vector<size_t> shown = series.Decimated(400);
    EXPECT_LE(shown.size(), 800u);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_NE(std::find(shown.begin(), shown.end(), 5003u), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), 7777u), shown.end());
    EXPECT_EQ(series.Decimated(6000).size(), 10000u);  // all of them when they fit
}

TEST(PlotSeries, CsvHasOneRowPerReadingWithItsRecordTimeAndText) {
    PlotSeries series;
    series.Add("1", At(4, 5, 123), "  12.50", '.');
    series.Add("2", At(4, 6, 7), "abc", '.');
    series.Add("3", {2027, 1, 2, 0, 0, 0, 0}, "12,51", ',');
    EXPECT_EQ(series.Csv(),
              "Record,Time,Value\r\n"
              "1,2026-05-01 12:04:05.123,12.50\r\n"
              "3,2027-01-02 00:00:00.000,\"12,51\"\r\n");
}

TEST(PlotChoices, AreSavedPerConfigurationAndReadBackWithinBounds) {
    FakeSettingsStore store;
    EXPECT_EQ(LoadPlotChoices(store, "/data/balance.QR3", 3), PlotChoices{});
    PlotChoices c;
    c.Field = 3;
    c.Span = {15, PlotSpanUnit::Minutes};
    c.Limits = {12.25, std::nullopt};
    SavePlotChoices(store, "/data/balance.QR3", c);
    EXPECT_EQ(store.GetSetting("Tessaron", "Plot /data/balance.QR3", "LowLimit", ""), "12.25");
    EXPECT_EQ(LoadPlotChoices(store, "/data/balance.QR3", 3), c);
    EXPECT_EQ(LoadPlotChoices(store, "/data/scale.QR3", 3), PlotChoices{});  // another configuration
    EXPECT_EQ(LoadPlotChoices(store, "/data/balance.QR3", 2).Field, 2);      // fewer fields now

    store.SaveSetting("Tessaron", "Plot", "Field", "x");
    store.SaveSetting("Tessaron", "Plot", "Span", "-4");
    store.SaveSetting("Tessaron", "Plot", "HighLimit", "twelve");
    EXPECT_EQ(LoadPlotChoices(store, "", 1), PlotChoices{});
}

}  // namespace
}  // namespace tessaron
