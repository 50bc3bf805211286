#include "app/ui/scala_finestre.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <unistd.h>

#include "app/dimensione.h"
#include "common/dialoghi.h"

namespace numerello {

namespace {
// Handed from a start to the one that replaces it: the reduced size to draw at.
constexpr const char* kScalaPassata = "NUMERELLO_SCALA_RIDOTTA";
int scalaInUso = 100;
}  // namespace

ScalaAvvio ImpostaScala(const std::filesystem::path& cartellaProgramma) {
    ScalaAvvio scala;
    scala.scelta = LeggiDimensione(cartellaProgramma);
    scala.usata = scala.scelta;
    bool numero = false;
    const int passata = qEnvironmentVariableIntValue(kScalaPassata, &numero);
    if (numero && passata >= 50 && passata <= scala.scelta) {
        scala.usata = passata;
        scala.riavviato = true;
    }
    qunsetenv(kScalaPassata);
    if (!scala.riavviato && qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        scala.dallAmbiente = true;
        scala.usata = 100;
        return scala;
    }
    // At 100% Qt is left as the desktop set it up, unless a reduced start handed its factor over.
    if (scala.usata != 100 || scala.riavviato) qputenv("QT_SCALE_FACTOR", QByteArray::number(scala.usata / 100.0));
    scalaInUso = scala.usata;
    return scala;
}

Misura SchermoAl100() {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo) return {};
    const QSize libero = schermo->availableGeometry().size();
    return {libero.width() * scalaInUso / 100, libero.height() * scalaInUso / 100};
}

std::optional<int> ScalaDaRidurre(const ScalaAvvio& scala) {
    // A start that already followed a reduction keeps its size: the program never starts in a loop.
    if (scala.riavviato || scala.dallAmbiente) return std::nullopt;
    const Misura schermo = SchermoAl100();
    if (schermo.larghezza <= 0 || schermo.altezza <= 0) return std::nullopt;
    const int entra = ScalaCheEntra(schermo, kFinestraPiuGrande, scala.usata);
    if (entra >= scala.usata) return std::nullopt;
    return entra;
}

void RiavviaAllaScala(char** argv, int percento) {
    qputenv(kScalaPassata, QByteArray::number(percento));
    qputenv("QT_SCALE_FACTOR", QByteArray::number(percento / 100.0));
    execv("/proc/self/exe", argv);
    qunsetenv(kScalaPassata);
}

void AvvisaSeRidotta(const ScalaAvvio& scala, const std::filesystem::path& cartellaProgramma, Dialoghi& dialoghi) {
    if (scala.usata >= scala.scelta) return;
    const Misura schermo = SchermoAl100();
    const std::string avviso = std::to_string(scala.scelta) + "@" + std::to_string(schermo.larghezza) + "x" +
                               std::to_string(schermo.altezza);
    if (LeggiAvvisoDimensione(cartellaProgramma) == avviso) return;
    dialoghi.Messaggio(MessaggioDimensioneRidotta(scala.scelta, scala.usata), "DIMENSIONE", IconaMessaggio::Informazione);
    SalvaAvvisoDimensione(cartellaProgramma, avviso);
}

std::filesystem::path CartellaEseguibile(const char* argv0) {
    std::error_code errore;
    const std::filesystem::path eseguibile = std::filesystem::read_symlink("/proc/self/exe", errore);
    if (!errore && !eseguibile.empty()) return eseguibile.parent_path();
    return std::filesystem::absolute(argv0 ? argv0 : "", errore).parent_path();
}

int ScalaInUso() { return scalaInUso; }

}  // namespace numerello
