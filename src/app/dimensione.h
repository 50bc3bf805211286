#pragma once
// The size every window is drawn at: 100%, 125%, 150% or 200% of its normal size, pictures and text
// alike. The player picks it in Setup; it is kept in impostazioni.txt in the program folder and
// takes effect when the program starts. On a screen too small for the windows at the size picked,
// the program uses the largest size at which its main window fits, and a larger window still is
// drawn smaller on its own.
#include <array>
#include <filesystem>
#include <string>

namespace numerello {

inline constexpr std::array<int, 4> kDimensioni{100, 125, 150, 200};

// The size kept, in percent; 100 when none is kept or the kept one is not a choice.
int LeggiDimensione(const std::filesystem::path& cartellaProgramma);
// Keeps the size; the other lines of the file stay as they are. False when it cannot be written.
bool SalvaDimensione(const std::filesystem::path& cartellaProgramma, int percento);

// The screen a warning about a reduced size was last given for, as "<scelta>@<larghezza>x<altezza>"
// (so the player hears it once for that size and screen, not at every start); empty when none.
std::string LeggiAvvisoDimensione(const std::filesystem::path& cartellaProgramma);
bool SalvaAvvisoDimensione(const std::filesystem::path& cartellaProgramma, const std::string& avviso);

struct Misura {
    int larghezza = 0;
    int altezza = 0;
};

// The main window, always open: the size in force is the largest that lets it fit the screen.
inline constexpr Misura kFinestraPrincipale{633, 449};
// The largest window the program opens, in pixels at 100% (VERIFICA is the widest and tallest): a
// secondary window too large at the size in force is drawn smaller on its own when it opens.
inline constexpr Misura kFinestraPiuGrande{1340, 700};
// Room a window's frame and title bar take around it on the desktop.
inline constexpr Misura kCornice{16, 40};

// The size, in percent, to draw at: the choice, or when a window of the given size (at 100%, frame
// not included) would not fit the screen's free area at it, the largest size in steps of 5% that
// lets it fit (below 100% too on a screen smaller than the window). Never below 50%.
int ScalaCheEntra(Misura schermo, Misura finestra, int scelta);

// Whether the start tells the player that the size was reduced: when the main window is drawn
// smaller than chosen, or when a size above 100% was chosen and the largest windows will shrink. At
// 100% a window too large for a small screen just shrinks on its own when it opens, without a word.
bool DimensioneDaAvvisare(int scelta, int usata, int tutte);

// The player's message when the main window is drawn at a smaller size than the one chosen
// (usata), and when the largest windows fit only at a smaller one still (tutte).
std::string MessaggioDimensioneRidotta(int scelta, int usata, int tutte);

}  // namespace numerello
