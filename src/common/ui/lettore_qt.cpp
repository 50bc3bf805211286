/*
 * Plays one file at a time through a QMediaPlayer with its own audio output, and emits fine when a
 * playback reaches its end.
 */
#include "common/ui/lettore_qt.h"

#include <QUrl>

namespace numerello {

LettoreQt::LettoreQt(QObject* parent) : QObject(parent) {
    lettore_.setAudioOutput(&uscita_);
    connect(&lettore_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus stato) {
        if (stato == QMediaPlayer::EndOfMedia) emit fine();
    });
}

void LettoreQt::Suona(const std::filesystem::path& file) {
    std::error_code ec;
    // A missing file returns silently, with no error.
    if (!std::filesystem::is_regular_file(file, ec)) return;
    const QUrl sorgente = QUrl::fromLocalFile(QString::fromStdString(file.string()));
    // The same file is not reloaded, only rewound and played again.
    if (lettore_.source() != sorgente) lettore_.setSource(sorgente);
    lettore_.setPosition(0);
    lettore_.play();
}

void LettoreQt::Chiudi() {
    lettore_.stop();
    lettore_.setSource(QUrl());
}

}  // namespace numerello
