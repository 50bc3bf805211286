/*
 * Turns numbers into the fixed texts of screen, files and print, and reads typed numbers back. The
 * writers build on std::to_string with a blank in place of a plus sign, and the grouped forms
 * share Raggruppa. Both readers share Leggi, which stops at the first character it cannot use
 * instead of failing.
 */
#include "common/testo_numeri.h"

#include <cctype>
#include <cmath>
#include <cstdint>

namespace numerello {

std::string TestoNumero(long long n) {
    std::string t = std::to_string(n);
    if (n >= 0) t.insert(t.begin(), ' ');
    return t;
}

std::string NumeroStampato(long long n) { return TestoNumero(n) + " "; }

std::string DueCaratteri(long long n) {
    std::string t = TestoNumero(n);
    // Only the last two characters are kept: 123 gives " 123" and then "23".
    return t.size() <= 2 ? t : t.substr(t.size() - 2);
}

std::string DueCifre(long long n) {
    std::string t = std::to_string(n < 0 ? -n : n);
    if (t.size() < 2) t.insert(0, 2 - t.size(), '0');
    // The sign goes in front of the padding, so -5 gives "-05".
    return n < 0 ? "-" + t : t;
}

namespace {
std::string Raggruppa(unsigned long long n) {
    std::string cifre = std::to_string(n), t;
    for (size_t i = 0; i < cifre.size(); ++i) {
        // A dot goes before each group of three counted from the right: for "1234567" that is at i
        // = 1 and i = 4, giving "1.234.567".
        if (i && (cifre.size() - i) % 3 == 0) t += '.';
        t += cifre[i];
    }
    return t;
}
}  // namespace

std::string NumeroRaggruppato(long long n) {
    // The magnitude as unsigned, so that the smallest long long has one too.
    const unsigned long long m = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    return (n < 0 ? "-" : "") + Raggruppa(m);
}

std::string NumeroDecimale(double x, int decimali) {
    if (!std::isfinite(x)) return "-";
    // Digits are clamped to 0..6, so the scale is at most 1000000.
    decimali = decimali < 0 ? 0 : (decimali > 6 ? 6 : decimali);
    unsigned long long scala = 1;
    for (int i = 0; i < decimali; ++i) scala *= 10;
    const double assoluto = std::fabs(x) * static_cast<double>(scala);
    // This bound keeps the rounded value inside unsigned long long.
    if (assoluto >= 9e18) return "-";
    const auto unita = static_cast<unsigned long long>(std::llround(assoluto));
    // Example (10.06, 1): scale 10, 100.6 rounds to 101, 101 / 10 = 10 and 101 % 10 = 1, giving
    // "10,1". The minus appears only when a nonzero value survives rounding, so (-0.04, 1) gives
    // "0,0".
    std::string t = (x < 0 && unita > 0 ? "-" : "") + Raggruppa(unita / scala);
    if (decimali > 0) {
        std::string frazione = std::to_string(unita % scala);
        // Zeros pad the fraction to its width: (3.05, 2) gives 305, fraction "5", and then "3,05".
        t += ',' + std::string(static_cast<size_t>(decimali) - frazione.size(), '0') + frazione;
    }
    return t;
}

namespace {
struct Lettura {
    bool negativo = false;
    long long intero = 0;
    double frazione = 0.0;
};

Lettura Leggi(std::string_view s, bool conFrazione) {
    Lettura l;
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        l.negativo = s[i] == '-';
        ++i;
    }
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        // Digits past the cap are read but ignored, so the value never overflows.
        if (l.intero < 100000000000000000LL) l.intero = l.intero * 10 + (s[i] - '0');
        ++i;
    }
    if (conFrazione && i < s.size() && (s[i] == '.' || s[i] == ',')) {
        ++i;
        double peso = 0.1;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            // Each further digit weighs a tenth of the one before: "7,25" adds 0.2 and then 0.05.
            l.frazione += (s[i] - '0') * peso;
            peso /= 10;
            ++i;
        }
    }
    return l;
}
}  // namespace

long long LeggiNumero(std::string_view testo) {
    Lettura l = Leggi(testo, false);
    return l.negativo ? -l.intero : l.intero;
}

double LeggiValore(std::string_view testo) {
    Lettura l = Leggi(testo, true);
    double v = static_cast<double>(l.intero) + l.frazione;
    return l.negativo ? -v : v;
}

}  // namespace numerello
