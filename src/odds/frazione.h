#pragma once
// Exact non-negative fractions, always kept reduced, over 128-bit integers. An operation whose
// result does not fit throws std::overflow_error rather than give a wrong figure.
#include <string>

namespace numerello {

__extension__ typedef unsigned __int128 Intero128;

// The decimal text of a 128-bit integer.
std::string TestoIntero(Intero128 n);

class Frazione {
public:
    Frazione() = default;
    Frazione(Intero128 numeratore, Intero128 denominatore);  // denominatore > 0
    static Frazione Intero(Intero128 n) { return Frazione(n, 1); }

    Intero128 Numeratore() const { return num_; }
    Intero128 Denominatore() const { return den_; }
    bool Zero() const { return num_ == 0; }
    double Valore() const { return static_cast<double>(num_) / static_cast<double>(den_); }
    // "n/d", or "n" when d is 1.
    std::string Testo() const;

    friend Frazione operator+(const Frazione& a, const Frazione& b);
    friend Frazione operator-(const Frazione& a, const Frazione& b);  // a >= b
    friend Frazione operator*(const Frazione& a, const Frazione& b);
    friend Frazione operator/(const Frazione& a, const Frazione& b);  // b > 0
    friend bool operator==(const Frazione& a, const Frazione& b) { return a.num_ == b.num_ && a.den_ == b.den_; }
    friend bool operator<(const Frazione& a, const Frazione& b);

private:
    Intero128 num_ = 0;
    Intero128 den_ = 1;
};

// a * b, or std::overflow_error.
Intero128 Moltiplica(Intero128 a, Intero128 b);
Intero128 Somma(Intero128 a, Intero128 b);
Intero128 Mcd(Intero128 a, Intero128 b);

}  // namespace numerello
