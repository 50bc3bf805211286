#pragma once
// Number texts used everywhere on screen, in files and on paper, and the lenient reading of typed numbers.
#include <string>
#include <string_view>

namespace numerello {

// A number turned into text: a leading blank stands in place of the sign (" 5", " 12", "-3").
std::string TestoNumero(long long n);

// A number printed as a number: the sign position in front and one blank after (" 12 ").
std::string NumeroStampato(long long n);

// Two-character field: the last two characters of TestoNumero (" 5", "12").
std::string DueCaratteri(long long n);

// Two digits with a leading zero ("05", "12").
std::string DueCifre(long long n);

// A count as the player reads it, thousands grouped by dots whatever the machine's locale:
// "593.775", "1.234.567", "-1.000", "999".
std::string NumeroRaggruppato(long long n);

// A decimal with a comma and the given digits after it, rounded: (10.06, 1) is "10,1", (3, 1)
// is "3,0", (2.5, 0) is "3"; thousands grouped as above.
std::string NumeroDecimale(double x, int decimali);

// Lenient reading of a typed or stored number: leading blanks skipped, an optional sign,
// then the leading run of digits; anything else gives 0. "12abc" is 12, "  7" is 7, "x" is 0.
long long LeggiNumero(std::string_view testo);

// Like LeggiNumero but keeps a decimal fraction ("7.5" or "7,5" is 7.5), so that callers can
// tell whole numbers from fractions.
double LeggiValore(std::string_view testo);

}  // namespace numerello
