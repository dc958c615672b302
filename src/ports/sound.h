// Port: the beep.
#pragma once

namespace tessaron {

class Sound {
public:
    virtual ~Sound() = default;
    virtual void Beep() = 0;
    // A system message sound selected by a number (the "SpecialBeep" setting).
    virtual void MessageBeep(long type) {
        (void)type;
        Beep();
    }
};

}  // namespace tessaron
