// Sound that counts beeps and remembers the message sounds asked for.
#pragma once

#include <vector>

#include "ports/sound.h"

namespace tessaron {

class FakeSound : public Sound {
public:
    int Beeps = 0;
    std::vector<long> MessageBeeps;
    void Beep() override { ++Beeps; }
    void MessageBeep(long type) override { MessageBeeps.push_back(type); }
};

}  // namespace tessaron
