// Drives the record engine with arbitrary bytes under a configuration taken from the front
// of the input: the record events and structure, field count, lengths, filters, formats and
// expressions a configuration file may hold. The bytes arrive over a few ticks.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_input_source.h"
#include "fakes/fake_output_queue.h"
#include "fakes/fake_sound.h"

using namespace tessaron;

namespace {

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    int16_t Short() { return static_cast<int16_t>(Byte() | Byte() << 8); }
    // A short text: a length byte (kept small) and that many bytes.
    std::string Text(int limit) {
        const int n = Byte() % (limit + 1);
        std::string s;
        for (int i = 0; i < n && pos_ < size_; ++i) s += static_cast<char>(data_[pos_++]);
        return s;
    }
    std::string_view Rest() const { return {reinterpret_cast<const char*>(data_ + pos_), size_ - pos_}; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

class CountingDelivery : public RecordDelivery {
public:
    CountingDelivery(const Configuration& config, FieldTable& fields) : config_(config), fields_(fields) {}
    bool Deliver() override {
        for (int i = 1; i <= config_.NumFields; ++i) (void)fields_[i].ToText();
        fields_.Empty(1, config_.NumFields + 1);
        return ++delivered_ % 7 == 0;
    }

private:
    const Configuration& config_;
    FieldTable& fields_;
    int delivered_ = 0;
};

const char* const Filters[] = {"", "I", "N", "B", "H", "O", "T", "X", "Numeric"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    Configuration config;
    config.TransferMode = static_cast<int16_t>(in.Byte() % 4);
    config.StartOfRecordEvent = static_cast<int16_t>(in.Byte() % 4);
    config.EndOfRecordEvent = static_cast<int16_t>(in.Byte() % 4);
    config.RecordStructure = static_cast<int16_t>(in.Byte() % 4);
    config.ClockTicks = in.Short();
    config.RecordLength = in.Short();
    config.NumFields = static_cast<int16_t>(1 + in.Byte() % Configuration::MaxFields);
    config.Delimiter = std::string(1, static_cast<char>(in.Byte()));
    config.StartOfRecordChars = in.Text(3);
    config.EndOfRecordChars = in.Text(3);
    config.AckString = in.Text(3);
    config.RecordPreamble = in.Text(3);
    const int defined = in.Byte() % 4;
    for (int n = 1; n <= defined; ++n) {
        const int field = 1 + in.Byte() % Configuration::MaxFields;
        config.FieldLength[field] = in.Short();
        config.FieldFilter[field] = Filters[in.Byte() % std::size(Filters)];
        config.FieldFormat[field] = in.Text(12);
        config.FieldExpression[field] = in.Text(16);
        config.FieldPostamble[field] = in.Text(3);
    }
    for (int k = 0, entries = in.Byte() % 4; k < entries; ++k) {
        const uint8_t ch = in.Byte();
        const uint8_t kind = in.Byte();
        config.PreInputTable[ch] = kind == 0   ? "Ignore"
                                   : kind == 1 ? "Void Record"
                                               : std::string(1, char(kind));
    }
    const char separator = (in.Byte() & 1) ? ',' : '.';

    FieldTable fields;
    FakeInputSource input;
    FakeOutputQueue output;
    FakeSound beeper;
    FakeClock clock;
    RandomState random;
    CountingDelivery delivery(config, fields);
    RecordEngine engine(config, fields);
    RecordEngine::Ports ports;
    ports.Input = &input;
    ports.Output = &output;
    ports.Beeper = &beeper;
    ports.Delivery = &delivery;
    ports.Time = &clock;
    ports.Random = &random;
    engine.SetPorts(ports);
    engine.Activate(separator);
    // Blocks of any size, so that plain runs are cut anywhere.
    const uint8_t cut = in.Byte();
    input.BlockLimit = cut == 0 ? SIZE_MAX : cut;

    // Each 0xFF byte in the stream ends a tick; a run of them lets time-delay records end.
    std::string_view rest = in.Rest();
    while (!rest.empty()) {
        const size_t cut = rest.find('\xff');
        input.Push(rest.substr(0, cut));
        while (engine.PollInput()) {
        }
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    for (int tick = 0; tick < 300; ++tick) engine.PollInput();
    for (int i = 0; i < FieldTable::Slots; ++i) (void)fields[i].ToText();
    return 0;
}
