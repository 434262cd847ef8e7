/*
 * Encodes a stereo float buffer to WMA version 2 in ASF, or to MP3 through LAME. The encoder and
 * muxer are set up, the header is written, whole frames are fed in with silence after the last
 * sample, then the encoder is flushed and the trailer written. Every FFmpeg object sits in a
 * unique_ptr with its own deleter, so each early error return frees what was allocated. Bit-exact
 * flags on the muxer and the codec keep version text out of the output.
 */
#include "tools/artgen/AudioEncoder.h"

#include <algorithm>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
}

namespace vex::artgen {
namespace {

struct CodecDeleter {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameDeleter {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketDeleter {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
// avformat_free_context does not close the output file, so the file is closed first whenever one
// was opened.
struct OutputDeleter {
  void operator()(AVFormatContext* f) const {
    if (f->pb) avio_closep(&f->pb);
    avformat_free_context(f);
  }
};

// Turns an FFmpeg error code into its text. The buffer is zeroed so an unknown code still gives a
// terminated string.
std::string describe(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Moves every packet the encoder has ready into the file.
int drain(AVCodecContext* codec, AVFormatContext* output, AVStream* stream, AVPacket* packet) {
  for (;;) {
    int rc = avcodec_receive_packet(codec, packet);
    // EAGAIN means the encoder needs another frame, and EOF comes after the flush. Both end the
    // drain without an error.
    if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return 0;
    if (rc < 0) return rc;
    av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
    packet->stream_index = stream->index;
    rc = av_interleaved_write_frame(output, packet);
    if (rc < 0) return rc;
  }
}

}  // namespace

std::string encodeAudio(const std::filesystem::path& file, const StereoBuffer& audio, AudioFormat format,
                        int bitRate) {
  const bool wma = format == AudioFormat::Wma2;
  const AVCodec* encoder = avcodec_find_encoder_by_name(wma ? "wmav2" : "libmp3lame");
  if (!encoder) return std::string("FFmpeg has no ") + (wma ? "wmav2" : "libmp3lame") + " encoder";

  AVFormatContext* rawOutput = nullptr;
  int rc = avformat_alloc_output_context2(&rawOutput, nullptr, wma ? "asf" : "mp3", file.c_str());
  if (rc < 0 || !rawOutput) return "no output format: " + describe(rc);
  std::unique_ptr<AVFormatContext, OutputDeleter> output(rawOutput);
  // Together with the codec flag below, this keeps the output bytes the same from one run to the
  // next.
  output->flags |= AVFMT_FLAG_BITEXACT;

  std::unique_ptr<AVCodecContext, CodecDeleter> codec(avcodec_alloc_context3(encoder));
  if (!codec) return "out of memory";
  codec->sample_rate = audio.sampleRate;
  // Planar float, so the loop below fills two separate channel planes, data[0] left and data[1]
  // right.
  codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
  av_channel_layout_default(&codec->ch_layout, 2);
  codec->bit_rate = bitRate;
  codec->time_base = AVRational{1, audio.sampleRate};
  codec->flags |= AV_CODEC_FLAG_BITEXACT;
  if (output->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if ((rc = avcodec_open2(codec.get(), encoder, nullptr)) < 0) return "cannot open encoder: " + describe(rc);

  AVStream* stream = avformat_new_stream(output.get(), nullptr);
  if (!stream) return "out of memory";
  // The muxer may replace this time base in avformat_write_header, which is why drain rescales
  // every packet.
  stream->time_base = codec->time_base;
  if ((rc = avcodec_parameters_from_context(stream->codecpar, codec.get())) < 0) return describe(rc);
  if ((rc = avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE)) < 0)
    return "cannot create file: " + describe(rc);
  if ((rc = avformat_write_header(output.get(), nullptr)) < 0) return "cannot write header: " + describe(rc);

  std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
  std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
  if (!frame || !packet) return "out of memory";
  // Encoders that report a frame_size of 0 are given 1024-sample frames.
  const int frameSize = codec->frame_size > 0 ? codec->frame_size : 1024;
  frame->nb_samples = frameSize;
  frame->format = codec->sample_fmt;
  frame->sample_rate = audio.sampleRate;
  if ((rc = av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout)) < 0) return describe(rc);
  // One frame buffer serves the whole encode and is refilled on each pass.
  if ((rc = av_frame_get_buffer(frame.get(), 0)) < 0) return describe(rc);

  // Whole frames only; the last one is padded with silence.
  const std::size_t total = audio.frames();
  for (std::size_t start = 0; start < total; start += static_cast<std::size_t>(frameSize)) {
    // The encoder may still hold a reference to the previous buffer. This copies the data if so,
    // so earlier frames are not overwritten.
    if ((rc = av_frame_make_writable(frame.get())) < 0) return describe(rc);
    auto* left = reinterpret_cast<float*>(frame->data[0]);
    auto* right = reinterpret_cast<float*>(frame->data[1]);
    // Example: 100000 frames in 1152-sample blocks gives 87 passes. The last pass starts at 99072,
    // copies 928 samples and leaves 224 zeros. Both audio.left and audio.right must hold at least
    // frames() samples.
    const std::size_t n = std::min(total - start, static_cast<std::size_t>(frameSize));
    std::fill(left, left + frameSize, 0.0f);
    std::fill(right, right + frameSize, 0.0f);
    std::copy_n(audio.left.begin() + static_cast<std::ptrdiff_t>(start), n, left);
    std::copy_n(audio.right.begin() + static_cast<std::ptrdiff_t>(start), n, right);
    // With a 1/sampleRate time base, pts is the index of the first sample.
    frame->pts = static_cast<std::int64_t>(start);
    if ((rc = avcodec_send_frame(codec.get(), frame.get())) < 0) return "encoding failed: " + describe(rc);
    if ((rc = drain(codec.get(), output.get(), stream, packet.get())) < 0)
      return "writing failed: " + describe(rc);
  }
  // A null frame puts the encoder into flush mode, and the drain after it writes the delayed
  // packets.
  if ((rc = avcodec_send_frame(codec.get(), nullptr)) < 0) return "encoding failed: " + describe(rc);
  if ((rc = drain(codec.get(), output.get(), stream, packet.get())) < 0)
    return "writing failed: " + describe(rc);
  if ((rc = av_write_trailer(output.get())) < 0) return "cannot finish file: " + describe(rc);
  return {};
}

}  // namespace vex::artgen
