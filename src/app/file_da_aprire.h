#pragma once
// A file given to the program on its command line (or by the file manager): a developed system
// (.SSI) opens in Sistemi as CARICA loads it, a library matrix (.SIS) opens the library on its
// quantity of numbers. Anything else, or a file that does not read, gives a message.
#include <filesystem>
#include <string>

namespace numerello {

enum class TipoFileDaAprire { Sistema, Matrice, Illeggibile };

struct FileDaAprire {
    TipoFileDaAprire tipo = TipoFileDaAprire::Illeggibile;
    int quantita = 0;       // the matrix's quantity of numbers
    std::string messaggio;  // Italian, when the file does not read
};

FileDaAprire EsaminaFileDaAprire(const std::filesystem::path& file);

}  // namespace numerello
