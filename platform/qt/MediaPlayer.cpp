#include "platform/qt/MediaPlayer.h"

#include <algorithm>
#include <iostream>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace vex {

namespace {
constexpr int kBytesPerFrame = audio::kChannels * 2;
constexpr int kBufferFrames = audio::kSampleRate / 2;  // half a second queued
constexpr int kPumpMilliseconds = 20;
// One pump decodes at most this much, so filling the sink's buffer at the
// start is spread over several passes of the event loop.
constexpr qsizetype kMostFramesPerPump = audio::kSampleRate / 10;
constexpr std::size_t kPrimeFrames = 1024;
}  // namespace

MediaPlayer::MediaPlayer(const DataFiles& files, QObject* parent) : QObject(parent), files_(files) {
  timer_.setInterval(kPumpMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &MediaPlayer::pump);
}

MediaPlayer::~MediaPlayer() {
  Close();
}

void MediaPlayer::Close() {
  timer_.stop();
  paused_ = false;
  if (sink_) sink_->stop();
  output_ = nullptr;
  decoder_.reset();
  primed_.clear();
}

void MediaPlayer::SetFileName(const std::string& gamePath) {
  fileName_ = gamePath;
}

std::optional<std::string> MediaPlayer::Open() {
  Close();
  const auto path = files_.find(fileName_);
  if (!path) return "file not found";
  audio::OpenResult opened = audio::openFfmpegDecoder(*path);
  if (!opened.decoder) return opened.error;
  // The first sound is decoded now, so a file that holds no playable music
  // is reported by Open rather than falling silent later.
  primed_.clear();
  if (opened.decoder->decode(primed_, kPrimeFrames) == 0)
    return opened.decoder->error().empty() ? "no music in the file" : opened.decoder->error();
  decoder_ = std::move(opened.decoder);
  return std::nullopt;
}

void MediaPlayer::warnOnce(const std::string& text) {
  if (warned_) return;
  warned_ = true;
  std::cerr << "vexhold: " << text << "; music plays into silence\n";
}

bool MediaPlayer::ensureOutput() {
  if (silent_) return false;
  if (sink_) return true;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  QAudioFormat format;
  format.setSampleRate(audio::kSampleRate);
  format.setChannelCount(audio::kChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  if (device.isNull() || !device.isFormatSupported(format)) {
    silent_ = true;
    warnOnce(device.isNull() ? "no audio output device" : "the audio device takes no 16-bit stereo");
    return false;
  }
  sink_ = new QAudioSink(device, format, this);
  sink_->setBufferSize(kBufferFrames * kBytesPerFrame);
  sink_->setVolume(gain_);
  return true;
}

void MediaPlayer::Play() {
  if (!decoder_) return;
  framesPlayed_ = 0;
  paused_ = false;
  if (ensureOutput()) {
    output_ = sink_->start();
    if (!output_ || sink_->error() != QAudio::NoError) {
      sink_->stop();
      output_ = nullptr;
      silent_ = true;
      warnOnce("the audio device cannot be opened");
    }
  }
  timer_.start();
}

// Suspending keeps what the sink holds; the decoder waits with the timer.
void MediaPlayer::SetPaused(bool paused) {
  if (paused == paused_ || !decoder_) return;
  paused_ = paused;
  if (paused) {
    timer_.stop();
    if (output_) sink_->suspend();
  } else {
    if (output_) sink_->resume();
    timer_.start();
  }
}

void MediaPlayer::SetVolume(float gain) {
  gain_ = std::clamp(gain, 0.0f, 1.0f);
  if (sink_) sink_->setVolume(gain_);
}

void MediaPlayer::pump() {
  if (!decoder_) {
    timer_.stop();
    return;
  }
  if (output_ && sink_->state() == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
    // The device went away while playing: the rest of the music is silence.
    output_ = nullptr;
    silent_ = true;
    warnOnce("the audio device stopped");
  }
  // In silence the music is still decoded at its own pace, so a damaged file
  // is noticed the same way with or without a device.
  const qsizetype room = output_ ? std::min(sink_->bytesFree() / kBytesPerFrame, kMostFramesPerPump)
                                 : audio::kSampleRate * kPumpMilliseconds / 1000;
  if (room <= 0) return;
  std::vector<std::int16_t> samples = std::move(primed_);
  primed_.clear();
  const std::size_t primedFrames = samples.size() / audio::kChannels;
  const std::size_t wanted = static_cast<std::size_t>(room);
  std::size_t frames = primedFrames;
  if (primedFrames < wanted) frames += decoder_->decode(samples, wanted - primedFrames);
  if (frames > 0 && output_)
    output_->write(reinterpret_cast<const char*>(samples.data()),
                   static_cast<qint64>(samples.size() * sizeof(std::int16_t)));
  framesPlayed_ += frames;
  if (frames == 0) {
    if (!decoder_->error().empty())
      std::cerr << "vexhold: music \"" << fileName_ << "\" stopped: " << decoder_->error() << '\n';
    timer_.stop();  // the sink plays out what it holds and falls idle
  }
}

}  // namespace vex
