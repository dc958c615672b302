// The serial driver's per-byte read path and the output queue's flush, over an in-memory
// device (the system calls of a real device come once per chunk or tick, not per byte).
#include <benchmark/benchmark.h>

#include "../tests/fakes/fake_clock.h"
#include "../tests/fakes/fake_serial_device.h"
#include "../tests/fakes/fake_user_prompts.h"
#include "serial/serial_driver.h"

namespace tessaron {
namespace {

struct Rig {
    FakeSerialDevice Device;
    FakeUserPrompts Prompts;
    FakeClock Clock;
    Configuration Config;
    ComPortMap Map;
    SerialDriver Driver{Device, Prompts, Clock, Config, Map};
    Rig() { Driver.OpenPort(); }
};

void BM_ReadInputByte(benchmark::State& state) {
    Rig rig;
    const std::string burst(static_cast<size_t>(state.range(0)), '5');
    for (auto _ : state) {
        rig.Device.Incoming = burst;
        uint8_t byte = 0;
        size_t got = 0;
        while (rig.Driver.ReadInputByte(byte) == 1) ++got;
        benchmark::DoNotOptimize(got);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadInputByte)->Arg(12)->Arg(4096)->Arg(65536);

void BM_FlushPartialWrites(benchmark::State& state) {
    Rig rig;
    rig.Device.WriteLimit = 512;
    const std::string text(3000, 'A');
    for (auto _ : state) {
        rig.Driver.QueueOutput(text);
        while (!rig.Driver.PendingOutput().empty()) rig.Driver.FlushOutputQueue();
        rig.Device.Written.clear();
        rig.Device.Calls.clear();
    }
    state.SetBytesProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_FlushPartialWrites);

}  // namespace
}  // namespace tessaron
