#pragma once
// Entry text: turning what a user typed into a number. Blanks around the number are ignored and a
// sign is optional. Whole numbers are decimal digits only; reals may have a fraction and an
// exponent. Anything else (an empty entry, letters, a point in a whole number, "inf", "nan", a
// value beyond the range of its type) does not convert and throws EntryError, which the handler
// guard reports.

#include <cstdint>
#include <stdexcept>

#include <QString>

namespace ui {

class EntryError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A whole number that fits in 64 bits.
std::int64_t entry_to_integer(const QString& text);

// A finite double.
double entry_to_real(const QString& text);

}  // namespace ui
