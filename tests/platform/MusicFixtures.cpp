// Test-only encoder: the program itself only ever decodes.

#include "MusicFixtures.h"

#include <cmath>
#include <numbers>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace vex::testing {

namespace {

// Owns every FFmpeg object one encode needs. The destructor frees them on each early return from
// writeSineMusic. The output file is closed through avio_closep before the format context is
// freed, because freeing the context does not close it.
struct Encoder {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  AVStream* stream = nullptr;
  ~Encoder() {
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    if (format) {
      if (format->pb) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }
};

// Walks the encoder's list up to its AV_SAMPLE_FMT_NONE terminator and returns the first planar
// float or planar 16-bit format it finds. A null list, or a list with neither format, gives
// AV_SAMPLE_FMT_NONE, which the caller reports.
AVSampleFormat pickFormat(const AVCodec* codec) {
  for (const AVSampleFormat* f = codec->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f)
    if (*f == AV_SAMPLE_FMT_FLTP || *f == AV_SAMPLE_FMT_S16P) return *f;
  return AV_SAMPLE_FMT_NONE;
}

// Sends one frame, or nullptr to start the flush, then writes out every packet the encoder has
// ready. It stops when avcodec_receive_packet returns anything but 0, which means it needs more
// input or has reached its end. Packet times are rescaled from the codec's 1/rate clock to the
// stream's, since the muxer may change the stream time base while writing the header.
bool drain(Encoder& e, AVFrame* frame) {
  if (avcodec_send_frame(e.codec, frame) < 0) return false;
  while (avcodec_receive_packet(e.codec, e.packet) == 0) {
    av_packet_rescale_ts(e.packet, e.codec->time_base, e.stream->time_base);
    e.packet->stream_index = 0;
    if (av_interleaved_write_frame(e.format, e.packet) < 0) return false;
  }
  return true;
}

}  // namespace

std::string writeSineMusic(const std::filesystem::path& path, MusicKind kind, double seconds, int rate,
                           int channels) {
  std::error_code ec;
  // A folder that cannot be created is not reported here. The avio_open below then fails and
  // returns its own text.
  std::filesystem::create_directories(path.parent_path(), ec);
  Encoder e;
  const AVCodecID id = kind == MusicKind::Mp3 ? AV_CODEC_ID_MP3 : AV_CODEC_ID_WMAV2;
  const char* container = kind == MusicKind::Mp3 ? "mp3" : "asf";
  const AVCodec* codec = avcodec_find_encoder(id);
  if (!codec) return "no encoder";
  if (avformat_alloc_output_context2(&e.format, nullptr, container, path.c_str()) < 0) return "no muxer";
  e.stream = avformat_new_stream(e.format, nullptr);
  e.codec = avcodec_alloc_context3(codec);
  e.codec->sample_fmt = pickFormat(codec);
  if (e.codec->sample_fmt == AV_SAMPLE_FMT_NONE) return "no planar sample format";
  e.codec->sample_rate = rate;
  e.codec->bit_rate = 64000;
  av_channel_layout_default(&e.codec->ch_layout, channels);
  e.codec->time_base = AVRational{1, rate};
  // Containers that want codec setup data in their header need the encoder to put it in extradata
  // rather than in the stream.
  if (e.format->oformat->flags & AVFMT_GLOBALHEADER) e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(e.codec, codec, nullptr) < 0) return "encoder refused the settings";
  // Copied after avcodec_open2, so the stream receives the values the opened encoder settled on.
  avcodec_parameters_from_context(e.stream->codecpar, e.codec);
  e.stream->time_base = e.codec->time_base;
  if (avio_open(&e.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return "cannot create the file";
  if (avformat_write_header(e.format, nullptr) < 0) return "cannot write the header";

  e.frame = av_frame_alloc();
  e.packet = av_packet_alloc();
  // Encoders that report a frame_size of 0 get 1024-sample frames.
  const int frameSize = e.codec->frame_size > 0 ? e.codec->frame_size : 1024;
  // Example: 0.3 s at 44100 Hz gives 13230 samples. With 1152-sample frames the loop runs 12
  // times, and the last frame ends with 594 samples of silence.
  const long total = std::lround(seconds * rate);
  for (long at = 0; at < total; at += frameSize) {
    e.frame->nb_samples = frameSize;
    e.frame->format = e.codec->sample_fmt;
    e.frame->sample_rate = rate;
    av_channel_layout_copy(&e.frame->ch_layout, &e.codec->ch_layout);
    if (av_frame_get_buffer(e.frame, 0) < 0) return "no frame buffer";
    for (int c = 0; c < channels; ++c)
      for (int i = 0; i < frameSize; ++i) {
        const long n = at + i;
        const double v =
            n < total ? 0.5 * std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(n) / rate) : 0.0;
        if (e.codec->sample_fmt == AV_SAMPLE_FMT_FLTP)
          reinterpret_cast<float*>(e.frame->data[c])[i] = static_cast<float>(v);
        else
          reinterpret_cast<std::int16_t*>(e.frame->data[c])[i] = static_cast<std::int16_t>(v * 32767);
      }
    // The codec time base is 1/rate, so pts counts samples.
    e.frame->pts = at;
    if (!drain(e, e.frame)) return "encoding failed";
    // Releases the buffer so av_frame_get_buffer allocates a fresh one on the next pass while the
    // encoder may still hold the old one.
    av_frame_unref(e.frame);
  }
  if (!drain(e, nullptr)) return "flushing failed";
  if (av_write_trailer(e.format) < 0) return "cannot write the trailer";
  return {};
}

}  // namespace vex::testing
