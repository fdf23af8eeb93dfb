#pragma once

#include <cstdint>

// The decimal digits of an equipment piece's eigenvalue, d0 being the ones digit.
// A damaged (negative) value is read by its magnitude.
struct Eigenvalue {
    static constexpr int Digit(int eigenvalue, int position) {
        int64_t value = eigenvalue < 0 ? -static_cast<int64_t>(eigenvalue) : eigenvalue;
        for (int i = 0; i < position; ++i) {
            value /= 10;
        }
        return static_cast<int>(value % 10);
    }

    // Bands 0-1, 2-3, 4-5, 6-7, 8-9 of one digit give attack-set slots 0..4.
    static constexpr int SlotOfDigit(int digit) { return digit / 2; }
};
