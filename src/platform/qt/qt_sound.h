// Sound on Qt: the desktop's beep, or the terminal bell on stderr when there is no GUI.
#pragma once

#include "ports/sound.h"

namespace tessaron {

class QtSound : public Sound {
public:
    void Beep() override;
};

}  // namespace tessaron
