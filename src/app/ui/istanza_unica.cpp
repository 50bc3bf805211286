#include "app/ui/istanza_unica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

namespace numerello {

namespace {
constexpr int kAttesaMs = 3000;
constexpr qint64 kLunghezzaMassima = 64 * 1024;
}  // namespace

IstanzaUnica::IstanzaUnica(const QString& cartellaProgramma, QObject* parent)
    : QObject(parent), cartella_(cartellaProgramma), blocco_(QDir(cartellaProgramma).filePath(QStringLiteral(".numerello.lock"))) {
    // A lock left by a program that died is taken over at once (its process is gone).
    blocco_.setStaleLockTime(0);
}

IstanzaUnica::~IstanzaUnica() = default;

QString IstanzaUnica::NomeServer(const QString& cartellaProgramma) {
    const QString canonica = QDir(cartellaProgramma).canonicalPath();
    const QByteArray impronta =
        QCryptographicHash::hash((canonica.isEmpty() ? cartellaProgramma : canonica).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("numerello-") + QString::fromLatin1(impronta);
}

bool IstanzaUnica::Prima() {
    if (!blocco_.tryLock(0)) {
        // Taken by another program; a folder where no lock can be written is run alone.
        if (blocco_.error() == QLockFile::LockFailedError) return false;
        return true;
    }
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString nome = NomeServer(cartella_);
    // The lock is ours, so a socket left under this name belongs to a program that died.
    QLocalServer::removeServer(nome);
    if (server_->listen(nome)) connect(server_.get(), &QLocalServer::newConnection, this, &IstanzaUnica::NuovaConnessione);
    return true;
}

bool IstanzaUnica::Consegna(const QString& file) const {
    const QString nome = NomeServer(cartella_);
    QElapsedTimer tempo;
    tempo.start();
    // The running program may be just starting: it takes the lock before it listens.
    while (tempo.elapsed() < kAttesaMs) {
        QLocalSocket presa;
        presa.connectToServer(nome);
        if (presa.waitForConnected(500)) {
            presa.write(file.toUtf8() + '\n');
            if (!presa.waitForBytesWritten(kAttesaMs)) return false;
            presa.disconnectFromServer();
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

void IstanzaUnica::NuovaConnessione() {
    while (QLocalSocket* presa = server_->nextPendingConnection()) {
        connect(presa, &QLocalSocket::disconnected, presa, &QObject::deleteLater);
        connect(presa, &QLocalSocket::readyRead, this, [this, presa] {
            if (!presa->canReadLine()) {
                // A line longer than any path is not a start of ours.
                if (presa->bytesAvailable() > kLunghezzaMassima) presa->abort();
                return;
            }
            const QString file = QString::fromUtf8(presa->readLine(kLunghezzaMassima)).trimmed();
            presa->disconnectFromServer();
            // Handed on after this read is over: opening the file runs a modal window.
            QTimer::singleShot(0, this, [this, file] { emit fileRicevuto(file); });
        });
    }
}

}  // namespace numerello
