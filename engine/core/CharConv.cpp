/*
 * Writes floating-point numbers as their shortest round-trip text and reads them back, using the C
 * library but reporting results as std::to_chars and std::from_chars do. For writing,
 * ShortestToChars raises the digit count until Scientific reads back equal, Split takes that text
 * apart, and the shorter of the Fixed and Sci forms is copied out. ParseFloating works alone: it
 * narrows what strtod would accept, then maps the end of the number back onto the caller's range.
 */
#include "engine/core/CharConv.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Concat.h"

namespace Engine::CharConvDetail {

namespace {

// printf's text of `value` with `digits` significant digits in scientific form, and whether it
// reads back as the same value.
bool Scientific(double value, int digits, bool single, std::string& out) {
    // "%e" counts digits after the point, hence the minus one: 1234 with 3 digits gives
    // "1.23e+03".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    out = buffer;
    // A float must be compared as a float: 0.1f passes with one digit here, but would need 17 to
    // match its widened double.
    if (single) {
        return std::strtof(buffer, nullptr) == static_cast<float>(value);
    }
    return std::strtod(buffer, nullptr) == value;
}

// "d.ddde+XX" as plain digits and its decimal exponent.
void Split(const std::string& scientific, std::string& digits, int& exponent) {
    // Turns "-1.25e+02" into "125" and 2. The sign is dropped, so the caller notes it beforehand.
    const size_t e = scientific.find('e');
    digits.clear();
    for (size_t i = 0; i < e; ++i) {
        if (scientific[i] >= '0' && scientific[i] <= '9') {
            digits += scientific[i];
        }
    }
    exponent = std::atoi(scientific.c_str() + e + 1);
}

// The fixed form: a whole number is written with all its digits, exactly as printf's "%.0f"
// writes it (not the shortest digits padded with zeros).
std::string Fixed(double magnitude, const std::string& digits, int exponent) {
    const int n = static_cast<int>(digits.size());
    // Digits "25" with exponent -3 give "0." + "00" + "25", which is 0.0025.
    if (exponent < 0) {
        return Concat("0.", std::string(static_cast<size_t>(-exponent - 1), '0')) + digits;
    }
    if (exponent + 1 >= n) {
        // The largest double has 309 digits before the point, so this holds any of them.
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
        return buffer;
    }
    // The point falls inside the digits: "12345" with exponent 2 becomes "123.45".
    return digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
           digits.substr(static_cast<size_t>(exponent + 1));
}

// The exponent has a sign and at least two digits: "125" and 2 give "1.25e+02", "5" and -7 give
// "5e-07".
std::string Sci(const std::string& digits, int exponent) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) {
        text += Concat(".", digits.substr(1));
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "e%c%02d", exponent < 0 ? '-' : '+',
                  exponent < 0 ? -exponent : exponent);
    return text + buffer;
}

}  // namespace

std::to_chars_result ShortestToChars(char* first, char* last, double value, bool single) {
    std::string text;
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else if (value == 0) {
        text = std::signbit(value) ? "-0" : "0";
    } else {
        std::string scientific;
        // 9 digits always identify a float and 17 a double, so the last count needs no check.
        const int most = single ? 9 : 17;
        int digits = 1;
        while (digits < most && !Scientific(value, digits, single, scientific)) {
            ++digits;
        }
        // The loop can stop at the limit without having formatted that many digits, so the text is
        // made once more.
        Scientific(value, digits, single, scientific);
        const bool negative = scientific[0] == '-';
        std::string plain;
        int exponent = 0;
        Split(scientific, plain, exponent);
        while (plain.size() > 1 && plain.back() == '0') {
            plain.pop_back();
        }
        const std::string fixed = Fixed(std::fabs(value), plain, exponent);
        const std::string sci = Sci(plain, exponent);
        // 10000 ties with 1e+04 and stays fixed; 100000 is longer than 1e+05 and goes scientific.
        text = (negative ? "-" : "") + (fixed.size() <= sci.size() ? fixed : sci);
    }
    // Checked before copying, so a buffer that is too small is left untouched. No terminating zero
    // is written on success.
    if (static_cast<size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

std::from_chars_result ParseFloating(const char* first, const char* last, double& value,
                                     bool single) {
    // What from_chars reads: an optional minus, then digits, a point, an exponent, or inf/nan;
    // no leading blank or plus, and no hexadecimal prefix (strtod would take both).
    const char* p = first;
    if (p < last && *p == '-') {
        ++p;
    }
    if (p == last || !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == 'i' ||
                       *p == 'I' || *p == 'n' || *p == 'N')) {
        return {first, std::errc::invalid_argument};
    }
    // strtod needs a terminated string, which the caller's range may not be. The check above has
    // already turned away empty text and a lone minus.
    std::string text(first, last);
    const size_t sign = text[0] == '-' ? 1 : 0;
    if (text.size() > sign + 1 && text[sign] == '0' &&
        (text[sign + 1] == 'x' || text[sign + 1] == 'X')) {
        // "0x1F" is cut to "0", so it reads as 0 and stops at the "x".
        text.resize(sign + 1);
    }
    // The C functions set errno on a range error but never clear it, so an old ERANGE would look
    // like a new one.
    errno = 0;
    char* end = nullptr;
    const double parsed =
        single ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
    // Text such as "." or "north" passes the first-character check but holds no number.
    if (end == text.c_str()) {
        return {first, std::errc::invalid_argument};
    }
    const char* stop = first + (end - text.c_str());
    // `value` keeps its old content here, though the returned pointer is already past the number.
    if (errno == ERANGE) {
        return {stop, std::errc::result_out_of_range};
    }
    value = parsed;
    return {stop, std::errc()};
}

}  // namespace Engine::CharConvDetail
