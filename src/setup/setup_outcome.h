// What a setup dialog's model answers to OK: stored (the dialog closes), or refused with the
// message to show and the box to put the focus back on (the dialog stays open).
#pragma once

#include <string>

#include "ports/user_prompts.h"

namespace tessaron {

struct SetupOutcome {
    bool Stored = true;
    std::string Text;   // the message shown for a refusal
    std::string Title;  // its title; empty: the program name
    MessageIcon Icon = MessageIcon::None;
    std::string Focus;             // object name of the box the refusal is about
    bool SelectFocusText = false;  // the box's text is selected, so typing replaces it
    bool Beeps = true;             // the refusal beeps before its message

    static SetupOutcome Accepted() { return {}; }
    static SetupOutcome Refused(std::string text, std::string title, MessageIcon icon, std::string focus,
                                bool selectText = false) {
        return {false, std::move(text), std::move(title), icon, std::move(focus), selectText};
    }
};

}  // namespace tessaron
