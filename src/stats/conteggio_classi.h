#pragma once
// Counting of draws by class (even/odd split, total, interruptions): per class how many scanned
// draws fell into it and the scan index of the first one. Delays are scan indexes, so the first
// draw met in a class is the one nearest to where the scan started.
#include <optional>
#include <vector>

namespace numerello {

class ConteggioClassi {
  public:
    // Classes 0 .. classi-1.
    explicit ConteggioClassi(int classi = 0);

    int Classi() const { return static_cast<int>(freq_.size()); }

    // The draw with scan index i fell into class c (a class out of range is not counted).
    void Conta(int c, long i);

    long Freq(int c) const;
    // Scan index of the first draw met in class c; nothing while no draw fell into it.
    std::optional<long> Rit(int c) const;
    // The delay as shown: a class never met shows the number of draws scanned.
    long RitMostrato(int c, long scansionate) const { return Rit(c).value_or(scansionate); }

  private:
    std::vector<long> freq_;
    std::vector<long> rit_;  // -1 while the class has not been met
};

}  // namespace numerello
