#pragma once

#include <QtGlobal>

// UTF-16 text that is plain ASCII, as most texts of records and exports are, narrowed straight
// into an output buffer instead of through a converted copy of its own.
namespace ascii_narrowing {

// The code units narrowed to bytes at out; false when one of them is not ASCII. One pass
// without an early way out and on locals only, so that the compiler takes many characters at
// a time.
inline bool narrow(const char16_t* codes, qsizetype size, char* out) {
    char16_t bits = 0;
    for (qsizetype index = 0; index < size; ++index) {
        out[index] = char(codes[index]);
        bits |= codes[index];
    }
    return bits < 0x80;
}

} // namespace ascii_narrowing
