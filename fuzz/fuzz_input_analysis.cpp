// The port analyzer's guess of the record structure from sample input, the question put to
// the user, and the settings written when the guess is accepted.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "setup/input_analysis.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view sample(reinterpret_cast<const char*>(data), size);
    const InputAnalysis analysis = AnalyzeInput(sample);
    if (analysis.Fields < 1 || analysis.Fields > 40 || analysis.RecordLength < 1) std::abort();
    (void)AnalysisQuestion(analysis);
    if (!GuessFitsConfiguration(analysis)) return 0;
    Configuration config;
    ApplyAnalysis(config, analysis);
    if (config.NumFields != analysis.Fields) std::abort();
    if (config.NumFields < 1 || config.NumFields > Configuration::MaxFields) std::abort();
    return 0;
}
