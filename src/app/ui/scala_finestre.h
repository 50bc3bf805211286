#pragma once
// The size the windows are drawn at, put in force when the program starts: the size kept in the
// program folder is handed to Qt before the application is built (Qt scales every window as a
// whole, pictures and text alike), and once the screen is known, a size at which the windows would
// not fit starts the program again at the largest one that fits the main window; a secondary
// window still too large is drawn smaller on its own when it opens.
#include <filesystem>
#include <optional>

#include "app/dimensione.h"

class QWidget;

namespace numerello {

struct ScalaAvvio {
    int scelta = 100;  // the size the player chose, in percent
    int usata = 100;   // the size the windows are drawn at
    bool riavviato = false;  // this start is the one that followed a reduction
    bool dallAmbiente = false;  // QT_SCALE_FACTOR was set before the program: it is left alone
};

// Before the application is built: the size kept in the folder (or the reduced one a previous
// start of this same launch handed over) is given to Qt. A QT_SCALE_FACTOR the player set in the
// environment wins over both.
ScalaAvvio ImpostaScala(const std::filesystem::path& cartellaProgramma);

// After the application is built: the size at which every window fits the primary screen, when it
// is smaller than the one in use; nothing when the one in use fits.
std::optional<int> ScalaDaRidurre(const ScalaAvvio& scala);

// Starts the program again over this process at the given size; returns only when it cannot.
void RiavviaAllaScala(char** argv, int percento);

// Tells the player, once for that choice and screen, that the windows are drawn smaller than chosen.
class Dialoghi;
void AvvisaSeRidotta(const ScalaAvvio& scala, const std::filesystem::path& cartellaProgramma, Dialoghi& dialoghi);

// The folder of the running program, known before the application is built.
std::filesystem::path CartellaEseguibile(const char* argv0);

// From now on, a window that opens too large for the free area of its screen is drawn smaller, as a
// whole (places, sizes, letters, table columns), at the largest size that lets it fit.
void AdattaFinestreAlloSchermo();
// Draws a window and everything in it at this share of its present size (0 < quota <= 1).
void RiduciFinestra(QWidget* finestra, double quota);

// The size the windows are drawn at in this run, in percent.
int ScalaInUso();

// The screen's free area in pixels at 100%, whatever size the windows are drawn at.
Misura SchermoAl100();

}  // namespace numerello
