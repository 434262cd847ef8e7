/*
 * Opens a file with FFmpeg's demuxer, reads its stream info and reports the container and codec
 * names of the best audio stream. If a step fails, it stops there and returns a short error text
 * with the names left empty. Nothing is decoded.
 */
#include "tests/art/MusicProbe.h"

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

namespace vex::arttest {
namespace {

struct InputCloser {
  // avformat_close_input takes a pointer to the pointer and clears it, so the deleter passes the
  // address of its own copy.
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};

}  // namespace

MusicFormat probeMusicFormat(const std::filesystem::path& file) {
  MusicFormat m;
  av_log_set_level(AV_LOG_ERROR);
  AVFormatContext* raw = nullptr;
  if (avformat_open_input(&raw, file.c_str(), nullptr, nullptr) < 0) {
    m.error = "cannot open";
    return m;
  }
  // The context is wrapped only after a successful open, since a failed avformat_open_input frees
  // it itself.
  std::unique_ptr<AVFormatContext, InputCloser> input(raw);
  if (avformat_find_stream_info(input.get(), nullptr) < 0) {
    m.error = "no stream info";
    return m;
  }
  const int stream = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (stream < 0) {
    m.error = "no audio stream";
    return m;
  }
  m.container = input->iformat->name;
  m.codec = avcodec_get_name(input->streams[stream]->codecpar->codec_id);
  return m;
}

}  // namespace vex::arttest
