/*
 * Implements the exact fractions: overflow-checked 128-bit products and sums, Euclid's gcd, and
 * arithmetic whose results all pass through the constructor, which divides by the gcd. Because
 * every value is reduced that way, equality can compare numerator and denominator directly, while
 * ordering avoids cross products by expanding both fractions as continued fractions.
 */
#include "odds/frazione.h"

#include <stdexcept>

namespace numerello {

// Euclid's algorithm; Mcd(0, d) is d, so the constructor turns 0/d into 0/1, the same form as a
// default fraction.
Intero128 Mcd(Intero128 a, Intero128 b) {
    while (b != 0) {
        const Intero128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

Intero128 Moltiplica(Intero128 a, Intero128 b) {
    Intero128 r;
    if (__builtin_mul_overflow(a, b, &r)) throw std::overflow_error("frazione troppo grande");
    return r;
}

Intero128 Somma(Intero128 a, Intero128 b) {
    Intero128 r;
    if (__builtin_add_overflow(a, b, &r)) throw std::overflow_error("frazione troppo grande");
    return r;
}

std::string TestoIntero(Intero128 n) {
    std::string s;
    // A do/while loop, so 0 still yields the single digit "0"; digits are prepended from least
    // significant.
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    return s;
}

Frazione::Frazione(Intero128 numeratore, Intero128 denominatore) {
    // Checked first: Mcd(n, 0) returns n, and for 0/0 it would return 0 and the division would
    // fail.
    if (denominatore == 0) throw std::domain_error("frazione con denominatore zero");
    const Intero128 g = Mcd(numeratore, denominatore);
    num_ = numeratore / g;
    den_ = denominatore / g;
}

std::string Frazione::Testo() const {
    if (den_ == 1) return TestoIntero(num_);
    return TestoIntero(num_) + "/" + TestoIntero(den_);
}

// Over the least common multiple of the denominators, so sums of many terms over one
// denominator never grow past it.
Frazione operator+(const Frazione& a, const Frazione& b) {
    const Intero128 g = Mcd(a.den_, b.den_);
    const Intero128 fa = b.den_ / g, fb = a.den_ / g;
    return Frazione(Somma(Moltiplica(a.num_, fa), Moltiplica(b.num_, fb)), Moltiplica(a.den_, fa));
}

Frazione operator-(const Frazione& a, const Frazione& b) {
    const Intero128 g = Mcd(a.den_, b.den_);
    const Intero128 fa = b.den_ / g, fb = a.den_ / g;
    const Intero128 x = Moltiplica(a.num_, fa), y = Moltiplica(b.num_, fb);
    // Checked before subtracting because Intero128 is unsigned, so x - y with y > x would wrap to
    // a huge value.
    if (y > x) throw std::domain_error("frazione negativa");
    return Frazione(x - y, Moltiplica(a.den_, fa));
}

// Cross-reduced first, so a product that fits once reduced is never refused.
Frazione operator*(const Frazione& a, const Frazione& b) {
    if (a.num_ == 0 || b.num_ == 0) return Frazione();
    const Intero128 g1 = Mcd(a.num_, b.den_), g2 = Mcd(b.num_, a.den_);
    return Frazione(Moltiplica(a.num_ / g1, b.num_ / g2), Moltiplica(a.den_ / g2, b.den_ / g1));
}

Frazione operator/(const Frazione& a, const Frazione& b) {
    if (b.num_ == 0) throw std::domain_error("divisione per zero");
    // The numerator is known to be nonzero here, so the reciprocal has a valid denominator.
    return a * Frazione(b.den_, b.num_);
}

bool operator<(const Frazione& a, const Frazione& b) {
    // a/b < c/d  <=>  a*d < c*b, compared without overflow by continued fractions.
    Intero128 an = a.num_, ad = a.den_, bn = b.num_, bd = b.den_;
    bool invertito = false;
    for (;;) {
        const Intero128 qa = an / ad, qb = bn / bd;
        // Different whole parts decide the comparison, and each reciprocal level flips the answer.
        // For 1/2 against 1/3: both whole parts are 0, the reciprocals are 2 and 3, and 2 < 3
        // flipped gives false.
        if (qa != qb) return (qa < qb) != invertito;
        // qa * ad never exceeds an, so the subtraction stays in range.
        an -= qa * ad;
        bn -= qb * bd;
        if (an == 0 || bn == 0) {
            if (an == 0 && bn == 0) return false;
            return (an == 0) != invertito;
        }
        // Compare the reciprocals, which reverses the order.
        Intero128 t = an;
        an = ad;
        ad = t;
        t = bn;
        bn = bd;
        bd = t;
        invertito = !invertito;
    }
}

}  // namespace numerello
