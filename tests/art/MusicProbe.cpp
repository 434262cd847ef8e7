#include "tests/art/MusicProbe.h"

#include <cmath>
#include <cstdint>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

namespace vex::arttest {
namespace {

struct InputCloser {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFree {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};

double sampleAt(const AVFrame* frame, int channel, int index, int channels) {
  switch (static_cast<AVSampleFormat>(frame->format)) {
    case AV_SAMPLE_FMT_FLTP:
      return reinterpret_cast<const float*>(frame->data[channel])[index];
    case AV_SAMPLE_FMT_FLT:
      return reinterpret_cast<const float*>(frame->data[0])[index * channels + channel];
    case AV_SAMPLE_FMT_S16P:
      return reinterpret_cast<const std::int16_t*>(frame->data[channel])[index] / 32768.0;
    case AV_SAMPLE_FMT_S16:
      return reinterpret_cast<const std::int16_t*>(frame->data[0])[index * channels + channel] / 32768.0;
    case AV_SAMPLE_FMT_S32P:
      return reinterpret_cast<const std::int32_t*>(frame->data[channel])[index] / 2147483648.0;
    default:
      return 0.0;
  }
}

}  // namespace

MusicMeasure measureMusic(const std::filesystem::path& file) {
  MusicMeasure m;
  // The MP3 decoder notes the encoder's start padding on stderr; that is expected.
  av_log_set_level(AV_LOG_ERROR);
  AVFormatContext* raw = nullptr;
  if (avformat_open_input(&raw, file.c_str(), nullptr, nullptr) < 0) {
    m.error = "cannot open";
    return m;
  }
  std::unique_ptr<AVFormatContext, InputCloser> input(raw);
  if (avformat_find_stream_info(input.get(), nullptr) < 0) {
    m.error = "no stream info";
    return m;
  }
  m.container = input->iformat->name;
  const AVCodec* decoder = nullptr;
  const int stream = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
  if (stream < 0 || !decoder) {
    m.error = "no audio stream";
    return m;
  }
  std::unique_ptr<AVCodecContext, CodecFree> codec(avcodec_alloc_context3(decoder));
  avcodec_parameters_to_context(codec.get(), input->streams[stream]->codecpar);
  if (avcodec_open2(codec.get(), decoder, nullptr) < 0) {
    m.error = "cannot open decoder";
    return m;
  }
  m.codec = decoder->name;
  m.sampleRate = codec->sample_rate;
  m.channels = codec->ch_layout.nb_channels;
  std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
  std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
  double sumSquares = 0.0;
  std::int64_t frames = 0;
  auto collect = [&]() {
    while (avcodec_receive_frame(codec.get(), frame.get()) >= 0) {
      const int channels = frame->ch_layout.nb_channels;
      for (int i = 0; i < frame->nb_samples; ++i) {
        for (int c = 0; c < channels; ++c) {
          const double v = sampleAt(frame.get(), c, i, channels);
          m.peak = std::max(m.peak, std::fabs(v));
          sumSquares += v * v;
        }
      }
      frames += frame->nb_samples;
      av_frame_unref(frame.get());
    }
  };
  while (av_read_frame(input.get(), packet.get()) >= 0) {
    if (packet->stream_index == stream && avcodec_send_packet(codec.get(), packet.get()) >= 0) collect();
    av_packet_unref(packet.get());
  }
  avcodec_send_packet(codec.get(), nullptr);
  collect();
  if (frames == 0 || m.sampleRate <= 0 || m.channels <= 0) {
    m.error = "no samples decoded";
    return m;
  }
  m.seconds = static_cast<double>(frames) / m.sampleRate;
  m.rms = std::sqrt(sumSquares / (static_cast<double>(frames) * m.channels));
  return m;
}

}  // namespace vex::arttest
