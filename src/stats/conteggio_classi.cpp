/*
 * Keeps per-class counts and first-met scan indexes; every class index is range-checked, so an
 * out-of-range class is dropped by Conta and reads as zero or nothing.
 */
#include "stats/conteggio_classi.h"

namespace numerello {

ConteggioClassi::ConteggioClassi(int classi)
    : freq_(static_cast<size_t>(classi > 0 ? classi : 0), 0), rit_(freq_.size(), -1) {}

void ConteggioClassi::Conta(int c, long i) {
    if (c < 0 || c >= Classi()) return;
    // Only the first call for a class sets its delay.
    if (rit_[c] < 0) rit_[c] = i;
    ++freq_[c];
}

long ConteggioClassi::Freq(int c) const {
    return c >= 0 && c < Classi() ? freq_[c] : 0;
}

std::optional<long> ConteggioClassi::Rit(int c) const {
    if (c < 0 || c >= Classi() || rit_[c] < 0) return std::nullopt;
    return rit_[c];
}

}  // namespace numerello
