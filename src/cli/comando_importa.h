#pragma once
// numerello-sistemi importa FILE --archivio CARTELLA [--prova] [--sostituisci]: a results file
// into the archive, the plan printed first.

namespace numerello::cli {

// The usage lines of the command, for the program's usage text.
extern const char* const kUsoImporta;

// Exit 0 done or nothing new, 1 unreadable file, damaged archive or failed write, 3 rows refused;
// bad arguments throw ErroreArgomenti (exit 2).
int ComandoImporta(int argc, char** argv);

}  // namespace numerello::cli
