#pragma once
// Number text: how a number is written in labels and pre-filled entries. Integers in plain
// decimal; reals in the shortest form that reads back to the same double, with ".0" added to
// integral values, and in exponent form below 1e-4 and from 1e16 on in magnitude ("1e-05",
// "1.5e+16"), so a mean taken over as 1 shows as "1.0" while the integer default shows as "1".

#include <cstdint>

#include <QString>

#include "app/run_state.h"

namespace ui {

QString number_text(std::int64_t value);
QString number_text(double value);
QString number_text(const app::Number& value);

}  // namespace ui
