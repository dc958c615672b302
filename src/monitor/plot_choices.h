// What the user chose for the plot of a configuration: the field, the span and the limits.
// Per-user settings (application "Tessaron", section "Plot " and the configuration's file
// name), never the configuration file.
#pragma once

#include <string>

#include "monitor/plot_series.h"
#include "ports/settings_store.h"

namespace tessaron {

struct PlotChoices {
    int Field = 1;
    PlotSpan Span;
    PlotLimits Limits;
    bool operator==(const PlotChoices&) const = default;
};

std::string PlotSettingsSection(const std::string& configFileName);
// Anything missing or unreadable takes its default; the field stays within 1..numFields.
PlotChoices LoadPlotChoices(SettingsStore& store, const std::string& configFileName, int numFields);
void SavePlotChoices(SettingsStore& store, const std::string& configFileName, const PlotChoices& choices);

}  // namespace tessaron
