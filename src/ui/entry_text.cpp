/*
 * Parses user entries into numbers. Each entry is trimmed and matched in full against a pattern,
 * and a leading '+' is stripped. std::from_chars then converts the text, and a range failure or
 * leftover characters become an EntryError that quotes the text as typed.
 */
#include "ui/entry_text.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include <QRegularExpression>

namespace ui {
namespace {

// Strips the blanks around the text and a leading '+', which std::from_chars does not take.
std::string prepared(const QString& text, const QRegularExpression& form, const char* what)
{
    const QString trimmed = text.trimmed();
    if (!form.match(trimmed).hasMatch())
        throw EntryError("'" + text.toStdString() + "' is not " + what);
    std::string s = trimmed.toStdString();
    // After trimming, a '+' can only be first, and the pattern allows at most one.
    if (!s.empty() && s.front() == '+')
        s.erase(0, 1);
    return s;
}

}  // namespace

std::int64_t entry_to_integer(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    const std::string s = prepared(text, form, "a whole number");
    std::int64_t value = 0;
    // The pattern has already accepted "9223372036854775808", so overflow only shows here, as
    // std::errc::result_out_of_range.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size())
        throw EntryError("'" + text.toStdString() + "' is beyond the range of a whole number");
    return value;
}

double entry_to_real(const QString& text)
{
    // The pattern rejects "inf", "nan" and hexadecimal, all of which std::from_chars would
    // otherwise accept.
    static const QRegularExpression form(
        QStringLiteral("\\A[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?\\z"));
    const std::string s = prepared(text, form, "a decimal number");
    double value = 0.0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The isfinite test is a last check that only finite values are returned.
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        throw EntryError("'" + text.toStdString() + "' is beyond the range of a real number");
    return value;
}

}  // namespace ui
