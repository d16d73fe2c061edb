/*
 * Decodes the video stream of a local MP4 file into a single RGBA buffer of the size the caller
 * asked for. Open builds the FFmpeg chain, and a failing step returns null after a warning.
 * NextFrame pulls frames from the decoder, feeds it packets when it runs dry and leaves scaling
 * and timing to Convert. Rewind takes the same chain back to the start without reopening the file,
 * and a new frame overwrites the last one's pixels.
 */
#include "services/houseads/VideoClip.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "engine/platform/Log.h"

namespace QuorvelAdsManager {

struct VideoClip::Codec {
  AVFormatContext* format = nullptr;
  AVCodecContext* decoder = nullptr;
  SwsContext* scaler = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  int stream = -1;
  // Set once the file has no more packets and the decoder has been told so; Rewind clears it.
  bool drained = false;

  // These calls accept members that are still null, so a clip given up halfway through Open is
  // released here as well.
  ~Codec() {
    av_packet_free(&packet);
    av_frame_free(&frame);
    sws_freeContext(scaler);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
  }
};

namespace {

std::unique_ptr<VideoClip> Refuse(const std::string& why) {
  engine::Log::Warning("house ads: the video cannot be played: " + why);
  return nullptr;
}

}  // namespace

// Defined here because destroying the unique_ptr needs the complete Codec type.
VideoClip::~VideoClip() = default;

std::unique_ptr<VideoClip> VideoClip::Open(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) return Refuse("no picture size");
  // Our own warning says why a clip is refused; the library's lines would only add noise to the log.
  av_log_set_level(AV_LOG_QUIET);
  // The constructor is private, so make_unique could not call it.
  std::unique_ptr<VideoClip> clip(new VideoClip());
  clip->codec_ = std::make_unique<Codec>();
  Codec& c = *clip->codec_;
  // A downloaded file decides nothing about where else to read from.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "format_whitelist", "mov,mp4,m4a,3gp,3g2,mj2", 0);
  const AVInputFormat* mp4 = av_find_input_format("mp4");
  const int opened = avformat_open_input(&c.format, path.c_str(), mp4, &options);
  // Opening leaves the options it did not use in the dictionary, so it is freed on success and
  // failure alike.
  av_dict_free(&options);
  if (opened < 0) return Refuse("\"" + path + "\" is missing or no MP4 file");
  if (avformat_find_stream_info(c.format, nullptr) < 0) return Refuse("its streams cannot be read");
  const AVCodec* codec = nullptr;
  c.stream = av_find_best_stream(c.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (c.stream < 0 || !codec) return Refuse("it holds no video stream we can decode");
  AVStream* stream = c.format->streams[c.stream];
  c.decoder = avcodec_alloc_context3(codec);
  if (!c.decoder || avcodec_parameters_to_context(c.decoder, stream->codecpar) < 0 ||
      avcodec_open2(c.decoder, codec, nullptr) < 0)
    return Refuse("its decoder does not start");
  if (c.decoder->width <= 0 || c.decoder->height <= 0 || c.decoder->width > MAX_SIDE ||
      c.decoder->height > MAX_SIDE)
    return Refuse("its picture size is out of range");
  c.frame = av_frame_alloc();
  c.packet = av_packet_alloc();
  if (!c.frame || !c.packet) return Refuse("out of memory");
  clip->width_ = width;
  clip->height_ = height;
  clip->sourceWidth_ = c.decoder->width;
  clip->sourceHeight_ = c.decoder->height;
  // Four bytes a pixel, widened before multiplying; the largest picture, 4096 by 4096, takes
  // 67108864 bytes.
  clip->pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  // The container counts in millionths of a second, so 2500000 becomes 2.5. An unknown duration is
  // negative and leaves 0.
  if (c.format->duration > 0) clip->duration_ = static_cast<double>(c.format->duration) / AV_TIME_BASE;
  return clip;
}

bool VideoClip::NextFrame() {
  Codec& c = *codec_;
  while (true) {
    // The decoder is asked before a packet is read, since one packet may yield several frames or
    // none.
    const int received = avcodec_receive_frame(c.decoder, c.frame);
    if (received == 0) return Convert();
    if (received == AVERROR_EOF) return false;
    if (received != AVERROR(EAGAIN)) return false;
    if (c.drained) return false;
    const int read = av_read_frame(c.format, c.packet);
    if (read < 0) {
      c.drained = true;
      // A null packet starts draining: the frames the decoder still holds come out before it
      // reports the end.
      avcodec_send_packet(c.decoder, nullptr);
      continue;
    }
    if (c.packet->stream_index == c.stream) avcodec_send_packet(c.decoder, c.packet);
    // Each packet read holds a reference that must be released before the next read, whichever
    // stream it belongs to.
    av_packet_unref(c.packet);
  }
}

bool VideoClip::Convert() {
  Codec& c = *codec_;
  AVFrame* frame = c.frame;
  if (frame->width != sourceWidth_ || frame->height != sourceHeight_) return false;
  // The scaler is kept while the frame's size and pixel format stay the same and is rebuilt when
  // they change.
  c.scaler =
      sws_getCachedContext(c.scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                           width_, height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!c.scaler) return false;
  std::uint8_t* planes[4] = {pixels_.data(), nullptr, nullptr, nullptr};
  int pitches[4] = {Pitch(), 0, 0, 0};
  sws_scale(c.scaler, frame->data, frame->linesize, 0, frame->height, planes, pitches);
  const AVRational base = c.format->streams[c.stream]->time_base;
  const std::int64_t stamp = frame->best_effort_timestamp;
  // Stamps count in the stream's time base: 45000 at 1/90000 is 0.5 seconds. A frame without a
  // stamp keeps the previous time, and a negative one becomes 0.
  frameTime_ = stamp == AV_NOPTS_VALUE ? frameTime_ : std::max(0.0, stamp * av_q2d(base));
  av_frame_unref(frame);
  return true;
}

bool VideoClip::Rewind() {
  Codec& c = *codec_;
  if (av_seek_frame(c.format, c.stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
  // Drops what was decoded ahead of the seek and ends draining, so the decoder takes packets
  // again.
  avcodec_flush_buffers(c.decoder);
  c.drained = false;
  frameTime_ = 0.0;
  return true;
}

}  // namespace QuorvelAdsManager
