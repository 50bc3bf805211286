#pragma once
// A media player of the main window on QMediaPlayer; a missing or unplayable file stays silent.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>

#include "common/suoni.h"

namespace numerello {

class LettoreQt : public QObject, public LettoreAudio {
    Q_OBJECT
public:
    explicit LettoreQt(QObject* parent = nullptr);
    void Suona(const std::filesystem::path& file) override;
    void Chiudi() override;

signals:
    // The end of a playback.
    void fine();

private:
    QMediaPlayer lettore_;
    QAudioOutput uscita_;
};

}  // namespace numerello
