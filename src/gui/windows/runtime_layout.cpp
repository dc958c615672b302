#include "gui/windows/runtime_layout.h"

#include <algorithm>

#include "runtime/output_strings.h"

namespace tessaron {
namespace {

constexpr int TopLine = 90;
constexpr int BoxHeight = 255;
constexpr int SingleColumnBoxWidth = 5420;
constexpr int TwoColumnBoxWidth = 2540;

}  // namespace

RuntimeLayout ComputeRuntimeLayout(const Configuration& config) {
    RuntimeLayout l;
    l.DtrVisible = (config.RuntimeButtons & 1) != 0;
    l.BreakVisible = (config.RuntimeButtons & 2) != 0;
    l.DtrButton = {StringButtonLeft, ButtonRowTop, StringButtonWidth, StringButtonHeight};
    l.BreakButton = l.DtrButton;
    if (l.DtrVisible && l.BreakVisible) {
        l.DtrButton.Width = l.BreakButton.Width = 645;
        l.BreakButton.Left = 705;
    }

    l.VisibleStrings = VisibleStringButtons(config);
    l.StringButtons.assign(Configuration::MaxStrings + 1, TwipRect{});
    for (size_t k = 0; k < l.VisibleStrings.size(); ++k)
        l.StringButtons[static_cast<size_t>(l.VisibleStrings[k])] = {StringButtonLeft,
                                                                     StringButtonTop(static_cast<int>(k) + 1),
                                                                     StringButtonWidth, StringButtonHeight};

    const bool anyButton = l.DtrVisible || l.BreakVisible || !l.VisibleStrings.empty();
    const int shift = anyButton ? 0 : ButtonColumnWidth;
    auto at = [shift](int left, int top, int width, int height) {
        return TwipRect{left - shift, top, width, height};
    };

    // The labels are right-aligned against their boxes and reach further left than the
    // positions planned for them, so that their captions are never clipped.
    l.Heading = at(1440, TopLine + 15, 1140, 240);
    l.RecordLabel = at(2610, TopLine + 15, 960, 240);
    l.RecordBox = at(3600, TopLine, 780, BoxHeight);
    l.DateTimeLabel = at(4410, TopLine + 15, 915, 240);
    l.DateTimeBox = at(5355, TopLine, 2040, BoxHeight);

    const int numFields = std::clamp<int>(config.NumFields, 0, Configuration::MaxFields);
    l.Columns = numFields > FieldsPerColumn ? 2 : 1;
    l.FieldRows = std::min(numFields, FieldsPerColumn);
    const int boxWidth = l.Columns == 2 ? TwoColumnBoxWidth : SingleColumnBoxWidth;
    l.FieldLabels.assign(static_cast<size_t>(numFields) + 1, TwipRect{});
    l.FieldBoxes.assign(static_cast<size_t>(numFields) + 1, TwipRect{});
    for (int i = 1; i <= numFields; ++i) {
        const int column = (i - 1) / FieldsPerColumn;
        const int row = (i - 1) % FieldsPerColumn + 1;
        const int top = TopLine + row * FieldRowHeight;
        const int dx = column * SecondColumnOffset;
        // The number sits right-aligned just before its box.
        l.FieldLabels[static_cast<size_t>(i)] = at(1395 + dx, top + 15, 315, 240);
        l.FieldBoxes[static_cast<size_t>(i)] = at(1725 + dx, top, boxWidth, BoxHeight);
    }

    const int buttonsHeight = (static_cast<int>(l.VisibleStrings.size()) + 1) * FieldRowHeight + 950;
    const int fieldsHeight = l.FieldRows * FieldRowHeight + 1200;
    l.WindowHeight = std::max(buttonsHeight, fieldsHeight) + 100;
    l.ClientHeight = l.WindowHeight - WindowFrameTwips;
    l.ClientWidth = RuntimeWindowWidth - shift;
    return l;
}

}  // namespace tessaron
