#pragma once
// One running program for each program folder, so that two copies never write the same archive.
// The first start takes a lock in the folder and listens on a local socket named after the folder;
// a later start finds the lock taken and hands its file (or nothing, to bring the window forward)
// to the running program, then ends.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

namespace numerello {

class IstanzaUnica : public QObject {
    Q_OBJECT
public:
    explicit IstanzaUnica(const QString& cartellaProgramma, QObject* parent = nullptr);
    ~IstanzaUnica() override;

    // True when this is the one program of the folder (the lock is ours and we listen, or the
    // folder takes no lock at all); false when another program holds the folder.
    bool Prima();
    // To the program that holds the folder: the file to open (empty: just come forward). False
    // when no program answered.
    bool Consegna(const QString& file) const;

    static QString NomeServer(const QString& cartellaProgramma);

signals:
    // A later start handed this file over (empty when it had none).
    void fileRicevuto(const QString& file);

private:
    void NuovaConnessione();

    QString cartella_;
    QLockFile blocco_;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace numerello
