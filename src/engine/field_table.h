// The field-value table: slots 0..41. Slots 1..NumFields hold the fields of the record being
// received; slot 41 and slots above NumFields collect surplus input.
#pragma once

#include <array>

#include "engine/value.h"

namespace tessaron {

struct FieldTable {
    static constexpr int Slots = 42;
    std::array<Value, Slots> Slot{};

    Value& operator[](int i) { return Slot[static_cast<size_t>(i)]; }
    const Value& operator[](int i) const { return Slot[static_cast<size_t>(i)]; }
    void Empty(int from, int to) {
        for (int i = from; i <= to && i < Slots; ++i)
            if (i >= 0) Slot[static_cast<size_t>(i)] = Value();
    }
};

}  // namespace tessaron
