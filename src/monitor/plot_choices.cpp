#include "monitor/plot_choices.h"

#include <algorithm>
#include <cmath>

#include "engine/value.h"

namespace tessaron {
namespace {

constexpr const char* Application = "Tessaron";

std::optional<double> Limit(SettingsStore& store, const std::string& section, const char* key) {
    const std::optional<double> value = StrictNumberText(store.GetSetting(Application, section, key, ""));
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string LimitText(const std::optional<double>& value) {
    return value ? DoubleText(*value) : std::string();
}

}  // namespace

std::string PlotSettingsSection(const std::string& configFileName) {
    return configFileName.empty() ? "Plot" : "Plot " + configFileName;
}

PlotChoices LoadPlotChoices(SettingsStore& store, const std::string& configFileName, int numFields) {
    const std::string section = PlotSettingsSection(configFileName);
    PlotChoices c;
    const auto number = [&](const char* key, int fallback) {
        const std::optional<double> v = StrictNumberText(store.GetSetting(Application, section, key, ""));
        return v && *v >= 1 && *v <= 1e9 ? static_cast<int>(*v) : fallback;
    };
    c.Field = std::clamp(number("Field", 1), 1, std::max(1, numFields));
    c.Span.Unit = store.GetSetting(Application, section, "SpanUnit", "") == "Minutes"
                      ? PlotSpanUnit::Minutes
                      : PlotSpanUnit::Readings;
    const int max = c.Span.Unit == PlotSpanUnit::Minutes ? PlotSpan::MaxMinutes : PlotSpan::MaxReadings;
    c.Span.Count = std::min(number("Span", c.Span.Unit == PlotSpanUnit::Minutes ? 10 : 100), max);
    c.Limits.Low = Limit(store, section, "LowLimit");
    c.Limits.High = Limit(store, section, "HighLimit");
    return c;
}

void SavePlotChoices(SettingsStore& store, const std::string& configFileName, const PlotChoices& c) {
    const std::string section = PlotSettingsSection(configFileName);
    store.SaveSetting(Application, section, "Field", std::to_string(c.Field));
    store.SaveSetting(Application, section, "Span", std::to_string(c.Span.Count));
    store.SaveSetting(Application, section, "SpanUnit",
                      c.Span.Unit == PlotSpanUnit::Minutes ? "Minutes" : "Readings");
    store.SaveSetting(Application, section, "LowLimit", LimitText(c.Limits.Low));
    store.SaveSetting(Application, section, "HighLimit", LimitText(c.Limits.High));
}

}  // namespace tessaron
