#include "transfer/record_macro.h"

#include <algorithm>

#include "engine/record_date_time.h"

namespace tessaron {

std::string BuildRecordMacro(const Configuration& config, const FieldTable& fields, Clock& clock) {
    std::string macro;
    BuildRecordMacro(config, fields, clock, macro);
    return macro;
}

void BuildRecordMacro(const Configuration& config, const FieldTable& fields, Clock& clock,
                      std::string& macro) {
    macro.clear();
    AppendRecordMacro(config, fields, clock, macro);
}

void AppendRecordMacro(const Configuration& config, const FieldTable& fields, Clock& clock,
                       std::string& macro) {
    AppendDateTime(macro, config.RecordPreamble, clock);
    const int numFields = std::clamp<int>(config.NumFields, 0, Configuration::MaxFields);
    for (int i = 1; i <= numFields; ++i) {
        const Value& slot = fields[i];
        if (slot.Kind() == ValueKind::String)
            macro += slot.AsString();
        else
            macro += slot.ToText();
        const std::string& postamble = config.FieldPostamble[static_cast<size_t>(i)];
        if (!postamble.empty()) AppendDateTime(macro, postamble, clock);
    }
}

}  // namespace tessaron
