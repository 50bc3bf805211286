#include "common/testo_numeri.h"

#include <cctype>

namespace numerello {

std::string TestoNumero(long long n) {
    std::string t = std::to_string(n);
    if (n >= 0) t.insert(t.begin(), ' ');
    return t;
}

std::string NumeroStampato(long long n) { return TestoNumero(n) + " "; }

std::string DueCaratteri(long long n) {
    std::string t = TestoNumero(n);
    return t.size() <= 2 ? t : t.substr(t.size() - 2);
}

std::string DueCifre(long long n) {
    std::string t = std::to_string(n < 0 ? -n : n);
    if (t.size() < 2) t.insert(0, 2 - t.size(), '0');
    return n < 0 ? "-" + t : t;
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
        if (l.intero < 100000000000000000LL) l.intero = l.intero * 10 + (s[i] - '0');
        ++i;
    }
    if (conFrazione && i < s.size() && (s[i] == '.' || s[i] == ',')) {
        ++i;
        double peso = 0.1;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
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
