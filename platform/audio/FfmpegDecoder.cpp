// The one file that speaks to FFmpeg: demuxing, decoding and resampling to
// the player's fixed format.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/audio/AudioDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
}

namespace vex::audio {

namespace {

std::string ffmpegError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Bad packets happen in damaged files; a long run of them means the file is
// not music at all, and decoding it further would only waste time.
constexpr int kMaxBadPacketsInARow = 64;

// The containers music comes in (WMA lives in ASF).
constexpr const char* kMusicFormats = "mp3,asf,wav,ogg,flac,aac";

class FfmpegDecoder final : public AudioDecoder {
 public:
  explicit FfmpegDecoder(const DecodeLimits& limits)
      : maxFramesOut_(static_cast<std::uint64_t>(limits.maxSeconds * kSampleRate)),
        maxSeconds_(static_cast<long>(limits.maxSeconds)) {}

  ~FfmpegDecoder() override {
    swr_free(&swr_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
  }

  std::string open(const std::filesystem::path& path, const DecodeLimits& limits);
  std::size_t decode(std::vector<std::int16_t>& out, std::size_t maxFrames) override;
  bool finished() const override { return finished_; }
  const std::string& error() const override { return error_; }
  double durationSeconds() const override { return duration_; }

 private:
  bool fillPending();  // false when nothing more will come
  bool convertFrame(const AVFrame* source);
  void flushResampler();
  bool setUpResampler(const AVFrame* source);
  void finish(std::string error = {});

  std::uint64_t maxFramesOut_;
  long maxSeconds_;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  SwrContext* swr_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  int stream_ = -1;
  int swrFormat_ = -1, swrRate_ = 0, swrChannels_ = 0;
  std::vector<std::int16_t> pending_;
  std::size_t pendingAt_ = 0;
  std::uint64_t framesOut_ = 0;
  int badPacketsInARow_ = 0;
  bool inputDone_ = false;
  bool finished_ = false;
  double duration_ = 0;
  std::string error_;
};

std::string FfmpegDecoder::open(const std::filesystem::path& path, const DecodeLimits& limits) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return "file not found";
  const auto bytes = std::filesystem::file_size(path, ec);
  if (ec) return "file cannot be read";
  if (bytes > limits.maxFileBytes)
    return "file too large (" + std::to_string(bytes) + " bytes, at most " +
           std::to_string(limits.maxFileBytes) + ")";

  av_log_set_level(AV_LOG_QUIET);  // every failure reaches the user as our own message
  // Only plain music containers, read from this one file: a playlist or
  // concatenation format would let a "music" file make us open other files
  // or network addresses.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "format_whitelist", kMusicFormats, 0);
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  int rc = avformat_open_input(&format_, path.c_str(), nullptr, &options);
  av_dict_free(&options);
  // FFmpeg says only "Invalid argument" when no allowed container matches.
  if (rc == AVERROR(EINVAL)) return "not a music file (MP3, WMA, WAV, Ogg, FLAC or AAC)";
  if (rc < 0) return ffmpegError(rc);
  rc = avformat_find_stream_info(format_, nullptr);
  if (rc < 0) return ffmpegError(rc);
  const AVCodec* codec = nullptr;
  stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  if (stream_ < 0 || !codec) return "no audio in the file";

  // The announced length is only shown, never trusted: a header can claim
  // half an hour for a file of a second. The cap on length is kept while
  // decoding, on what actually comes out.
  if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0)
    duration_ = static_cast<double>(format_->duration) / AV_TIME_BASE;

  codec_ = avcodec_alloc_context3(codec);
  if (!codec_) return "out of memory";
  rc = avcodec_parameters_to_context(codec_, format_->streams[stream_]->codecpar);
  if (rc < 0) return ffmpegError(rc);
  rc = avcodec_open2(codec_, codec, nullptr);
  if (rc < 0) return ffmpegError(rc);
  packet_ = av_packet_alloc();
  frame_ = av_frame_alloc();
  if (!packet_ || !frame_) return "out of memory";
  return {};
}

void FfmpegDecoder::finish(std::string error) {
  finished_ = true;
  if (error_.empty()) error_ = std::move(error);
}

bool FfmpegDecoder::setUpResampler(const AVFrame* source) {
  AVChannelLayout in{};
  if (source->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&source->ch_layout) == 0)
    av_channel_layout_default(&in, source->ch_layout.nb_channels);
  else
    av_channel_layout_copy(&in, &source->ch_layout);
  AVChannelLayout out{};
  av_channel_layout_default(&out, kChannels);
  swr_free(&swr_);
  int rc = swr_alloc_set_opts2(&swr_, &out, AV_SAMPLE_FMT_S16, kSampleRate, &in,
                               static_cast<AVSampleFormat>(source->format), source->sample_rate, 0, nullptr);
  av_channel_layout_uninit(&in);
  av_channel_layout_uninit(&out);
  // Mono music goes to both speakers at the loudness it was made with, not
  // the 3 dB lower that a centre speaker's share would give.
  if (rc >= 0 && source->ch_layout.nb_channels == 1) {
    const double bothSpeakers[kChannels] = {1.0, 1.0};
    rc = swr_set_matrix(swr_, bothSpeakers, 1);
  }
  if (rc >= 0) rc = swr_init(swr_);
  if (rc < 0) {
    finish("cannot convert the music: " + ffmpegError(rc));
    return false;
  }
  swrFormat_ = source->format;
  swrRate_ = source->sample_rate;
  swrChannels_ = source->ch_layout.nb_channels;
  return true;
}

bool FfmpegDecoder::convertFrame(const AVFrame* source) {
  const int channels = source->ch_layout.nb_channels;
  if (channels < 1 || channels > 16 || source->sample_rate < 1000 || source->sample_rate > 768000 ||
      source->nb_samples < 0) {
    finish("unusual audio format in the file");
    return false;
  }
  if (!swr_ || source->format != swrFormat_ || source->sample_rate != swrRate_ || channels != swrChannels_)
    if (!setUpResampler(source)) return false;
  const int room = swr_get_out_samples(swr_, source->nb_samples);
  if (room <= 0) return true;
  pending_.assign(static_cast<std::size_t>(room) * kChannels, 0);
  pendingAt_ = 0;
  auto* target = reinterpret_cast<std::uint8_t*>(pending_.data());
  const int made = swr_convert(swr_, &target, room, const_cast<const std::uint8_t**>(source->extended_data),
                               source->nb_samples);
  pending_.resize(made > 0 ? static_cast<std::size_t>(made) * kChannels : 0);
  return true;
}

void FfmpegDecoder::flushResampler() {
  if (!swr_) return;
  const int room = swr_get_out_samples(swr_, 0);
  if (room <= 0) return;
  pending_.assign(static_cast<std::size_t>(room) * kChannels, 0);
  pendingAt_ = 0;
  auto* target = reinterpret_cast<std::uint8_t*>(pending_.data());
  const int made = swr_convert(swr_, &target, room, nullptr, 0);
  pending_.resize(made > 0 ? static_cast<std::size_t>(made) * kChannels : 0);
}

bool FfmpegDecoder::fillPending() {
  while (!finished_) {
    const int rc = avcodec_receive_frame(codec_, frame_);
    if (rc == 0) {
      badPacketsInARow_ = 0;
      const bool ok = convertFrame(frame_);
      av_frame_unref(frame_);
      if (!ok) return false;
      if (pendingAt_ < pending_.size()) return true;
      continue;
    }
    if (rc == AVERROR_EOF) {
      flushResampler();
      finished_ = true;
      return pendingAt_ < pending_.size();
    }
    if (rc != AVERROR(EAGAIN) && ++badPacketsInARow_ > kMaxBadPacketsInARow) {
      finish("the music is damaged: " + ffmpegError(rc));
      return false;
    }
    if (inputDone_) {  // a decoder that neither drains nor ends: stop here
      finished_ = true;
      return false;
    }
    const int read = av_read_frame(format_, packet_);
    if (read < 0) {
      if (read != AVERROR_EOF) error_ = "the file ends early: " + ffmpegError(read);
      inputDone_ = true;
      avcodec_send_packet(codec_, nullptr);  // drain what the decoder holds
      continue;
    }
    if (packet_->stream_index == stream_) {
      const int sent = avcodec_send_packet(codec_, packet_);
      if (sent < 0 && sent != AVERROR(EAGAIN) && ++badPacketsInARow_ > kMaxBadPacketsInARow) {
        av_packet_unref(packet_);
        finish("the music is damaged: " + ffmpegError(sent));
        return false;
      }
    }
    av_packet_unref(packet_);
  }
  return false;
}

std::size_t FfmpegDecoder::decode(std::vector<std::int16_t>& out, std::size_t maxFrames) {
  std::size_t made = 0;
  while (made < maxFrames) {
    if (pendingAt_ >= pending_.size() && !fillPending()) break;
    std::size_t frames = std::min(maxFrames - made, (pending_.size() - pendingAt_) / kChannels);
    // Music past the cap is not decoded: what came before it is kept.
    const bool pastTheCap = framesOut_ + frames > maxFramesOut_;
    if (pastTheCap) frames = static_cast<std::size_t>(maxFramesOut_ - framesOut_);
    const auto begin = pending_.begin() + static_cast<std::ptrdiff_t>(pendingAt_);
    out.insert(out.end(), begin, begin + static_cast<std::ptrdiff_t>(frames * kChannels));
    pendingAt_ += frames * kChannels;
    framesOut_ += frames;
    made += frames;
    if (pastTheCap) {
      finish("music too long (more than " + std::to_string(maxSeconds_) + " s)");
      break;
    }
  }
  // A file that ends without a single sound is as good as a broken one.
  if (finished_ && framesOut_ == 0 && error_.empty()) error_ = "no music in the file";
  return made;
}

}  // namespace

OpenResult openFfmpegDecoder(const std::filesystem::path& path, const DecodeLimits& limits) {
  auto decoder = std::make_unique<FfmpegDecoder>(limits);
  std::string error = decoder->open(path, limits);
  if (!error.empty()) return {nullptr, std::move(error)};
  return {std::move(decoder), {}};
}

DecodedMusic decodeWholeFile(const std::filesystem::path& path, const DecodeLimits& limits) {
  DecodedMusic music;
  OpenResult opened = openFfmpegDecoder(path, limits);
  if (!opened.decoder) {
    music.error = std::move(opened.error);
    return music;
  }
  while (opened.decoder->decode(music.samples, 16384) > 0) {
  }
  music.error = opened.decoder->error();
  return music;
}

}  // namespace vex::audio
