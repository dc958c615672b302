// The text of one delivered record: the record preamble, the fields and their postambles with
// the date and time placeholders, as typed (record macro) and as appended to the log. The
// input gives the clock, the field count, the preamble and each field's value and postamble,
// each a text ended by 0x00.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fakes/fake_clock.h"
#include "fakes/fake_record_view.h"
#include "transfer/deliver.h"
#include "transfer/record_macro.h"

using namespace tessaron;

namespace {

class Reader {
public:
    explicit Reader(std::string_view data) : data_(data) {}
    uint8_t Byte() {
        if (data_.empty()) return 0;
        const uint8_t b = static_cast<uint8_t>(data_[0]);
        data_.remove_prefix(1);
        return b;
    }
    std::string Text() {
        const size_t end = data_.find('\0');
        std::string text(data_.substr(0, end));
        data_.remove_prefix(end == std::string_view::npos ? data_.size() : end + 1);
        return text;
    }

private:
    std::string_view data_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(std::string_view(reinterpret_cast<const char*>(data), size));
    FakeClock clock;
    clock.Local = LocalDateTime{1900 + in.Byte() * 2,
                                1 + in.Byte() % 12,
                                1 + in.Byte() % 31,
                                in.Byte() % 24,
                                in.Byte() % 60,
                                in.Byte() % 60,
                                0};
    Configuration config;
    config.TransferMode = 2;
    config.NumFields = static_cast<int16_t>(in.Byte() % (Configuration::MaxFields + 2));
    config.RecordPreamble = in.Text();
    FieldTable fields;
    for (int i = 1; i <= config.NumFields && i <= Configuration::MaxFields; ++i) {
        const uint8_t kind = in.Byte();
        const std::string text = in.Text();
        if (kind & 1)
            fields[i] = Value::Text(text);
        else
            fields[i] = LeadingNumber(text);
        config.FieldPostamble[static_cast<size_t>(i)] = in.Text();
    }

    const std::string macro = BuildRecordMacro(config, fields, clock);
    FakeRecordView view;
    MemoryLogSink log;
    Dispatcher::Ports ports;
    ports.View = &view;
    ports.Log = &log;
    ports.Time = &clock;
    Dispatcher dispatcher(config, fields, ports);
    dispatcher.Activate();
    (void)dispatcher.Deliver();
    // The records of a tick reach the log together, at its end.
    dispatcher.FlushLog();
    // The log gets exactly the record text.
    if (log.Data != macro) std::abort();
    if (view.RecordNumber != "1") std::abort();
    return 0;
}
