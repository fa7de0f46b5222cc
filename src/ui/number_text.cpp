/*
 * Writes integers and reals as display text. For a real, std::to_chars gives the shortest
 * round-trip digits in scientific form; these are split into sign, a digit string without the
 * point, and a decimal exponent, then laid out again in exponent form or fixed form. The variant
 * overload forwards to whichever alternative the Number holds.
 */
#include "ui/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace ui {

QString number_text(std::int64_t value)
{
    return QString::number(value);
}

QString number_text(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");

    // The shortest round-trip digits, in scientific form "d.ddde±XX", then laid out afresh.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    const auto e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    const int exponent = std::atoi(scientific.c_str() + e + 1);

    std::string sign;
    if (mantissa.front() == '-') {
        sign = "-";
        mantissa.erase(0, 1);
    }
    std::string digits = mantissa;
    if (const auto point = digits.find('.'); point != std::string::npos)
        digits.erase(point, 1);

    std::string text;
    // Exponent form is used outside exponents -4..15. For example, 1.5e16 has digits "15" and
    // exponent 16 and gives "1.5e+16", while 1e-5 gives "1e-05".
    if (exponent < -4 || exponent >= 16) {
        text = digits.substr(0, 1);
        if (digits.size() > 1)
            text += "." + digits.substr(1);
        char exp_text[16];
        std::snprintf(exp_text, sizeof exp_text, "e%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        text += exp_text;
    } else if (exponent < 0) {
        // Leading zeros come from the exponent: 0.00125 has digits "125" and exponent -3, so the
        // text is "0." + "00" + "125".
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        // For example, 1200 has digits "12" and whole 4, so it is padded to "1200.0". 3.25 has
        // whole 1 and splits into "3.25".
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole)
            text = digits + std::string(whole - digits.size(), '0') + ".0";
        else
            text = digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return QString::fromStdString(sign + text);
}

QString number_text(const app::Number& value)
{
    return std::visit([](auto v) { return number_text(v); }, value);
}

}  // namespace ui
