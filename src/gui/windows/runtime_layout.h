// Where the runtime window's controls go, in twips, for a configuration: the line buttons and
// output string buttons in the left column, the top line with the record number and the
// date/time, and the field rows in one or two columns.
#pragma once

#include <vector>

#include "config/configuration.h"

namespace tessaron {

struct TwipRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

struct RuntimeLayout {
    bool DtrVisible = false, BreakVisible = false;
    TwipRect DtrButton, BreakButton;
    // StringButtons[n] for n = 1..20; only those in VisibleStrings are shown.
    std::vector<TwipRect> StringButtons;
    std::vector<int> VisibleStrings;
    TwipRect Heading, RecordLabel, RecordBox, DateTimeLabel, DateTimeBox;
    // FieldLabels[i], FieldBoxes[i] for i = 1..NumFields.
    std::vector<TwipRect> FieldLabels, FieldBoxes;
    int FieldRows = 0;
    int Columns = 1;
    // The area below the menu bar.
    int ClientWidth = 0, ClientHeight = 0;
    // The whole window as planned (caption, menu bar and borders included).
    int WindowHeight = 0;
};

inline constexpr int FieldRowHeight = 270;
inline constexpr int FieldsPerColumn = 20;
inline constexpr int SecondColumnOffset = 2880;
inline constexpr int ButtonColumnWidth = 1380;
inline constexpr int RuntimeWindowWidth = 7495;
// Caption, menu bar and borders of the window the heights were planned for.
inline constexpr int WindowFrameTwips = 860;

RuntimeLayout ComputeRuntimeLayout(const Configuration& config);

}  // namespace tessaron
