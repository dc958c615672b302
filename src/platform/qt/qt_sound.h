// Sound on Qt: the desktop's beep; nothing without the desktop (headless).
#pragma once

#include "ports/sound.h"

namespace tessaron {

class QtSound : public Sound {
public:
    void Beep() override;
};

}  // namespace tessaron
