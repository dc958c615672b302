// The field-value table: slots 0..41. Slots 1..NumFields hold the fields of the record being
// received; slot 41 and slots above NumFields collect surplus input.
#pragma once

#include <array>
#include <string>

#include "engine/value.h"

namespace tessaron {

struct FieldTable {
    static constexpr int Slots = 42;
    std::array<Value, Slots> Slot{};
    // What the pre-transfer translation replaced: for a slot it changed (Translated), its text
    // before. Kept by the record engine from a record's processing until the next record's
    // while outlets listen, which hear the fields as they were before the translation.
    std::array<std::string, Slots> BeforeTranslation{};
    std::array<bool, Slots> Translated{};

    Value& operator[](int i) { return Slot[static_cast<size_t>(i)]; }
    const Value& operator[](int i) const { return Slot[static_cast<size_t>(i)]; }
    void Empty(int from, int to) {
        for (int i = from; i <= to && i < Slots; ++i)
            if (i >= 0) Slot[static_cast<size_t>(i)] = Value();
    }
    // The text of slot i before the pre-transfer translation; `shown` is its text now.
    const std::string& UntranslatedText(int i, const std::string& shown) const {
        return Translated[static_cast<size_t>(i)] ? BeforeTranslation[static_cast<size_t>(i)] : shown;
    }
};

}  // namespace tessaron
