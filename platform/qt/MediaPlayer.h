#pragma once
// Music through our own decoder into Qt Multimedia's audio sink.
//
// Decoding runs on the user-interface thread in small steps: a 20 ms timer
// tops the sink's buffer up with only as much music as it has room for. MP3
// and WMA decode at a few hundred times real speed, so a step costs well under
// a millisecond and a long piece never holds the window up, with no thread to
// guard. Without an audio device the music plays into silence.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QTimer>

#include "common/DataFiles.h"
#include "platform/MusicPlayer.h"
#include "platform/audio/AudioDecoder.h"

class QAudioSink;
class QIODevice;

namespace vex {

class MediaPlayer : public QObject, public MusicPlayer {
  Q_OBJECT
 public:
  explicit MediaPlayer(const DataFiles& files, QObject* parent = nullptr);
  ~MediaPlayer() override;

  void Close() override;
  void SetFileName(const std::string& gamePath) override;
  std::optional<std::string> Open() override;
  void Play() override;
  void SetPaused(bool paused) override;
  void SetVolume(float gain) override;
  bool isPaused() const { return paused_; }

  bool isOpen() const { return decoder_ != nullptr; }
  bool isPlaying() const { return timer_.isActive(); }
  // Frames handed to the sink (or, in silence, decoded) since Play.
  std::uint64_t framesPlayed() const { return framesPlayed_; }

 private:
  void pump();
  bool ensureOutput();  // false: play into silence
  void warnOnce(const std::string& text);

  const DataFiles& files_;
  std::string fileName_;
  std::unique_ptr<audio::AudioDecoder> decoder_;
  std::vector<std::int16_t> primed_;  // decoded by Open, played first
  QAudioSink* sink_ = nullptr;
  QIODevice* output_ = nullptr;
  bool silent_ = false;
  bool warned_ = false;
  bool paused_ = false;
  float gain_ = 1.0f;
  std::uint64_t framesPlayed_ = 0;
  QTimer timer_;
};

}  // namespace vex
