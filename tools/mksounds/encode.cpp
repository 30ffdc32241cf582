/*
 * Turns a float buffer into an Ogg Vorbis file. The three header packets go out first, then the
 * samples pass in chunks through analysis and bitrate management into the Ogg stream, whose pages
 * are written as they fill. One ok flag carries a write failure out of the nested loops, so the
 * cleanup at the end still runs.
 */
#include "encode.h"

#include <cstdio>
#include <cstring>
#include <vorbis/vorbisenc.h>

// Without flush, packets wait in the stream until a page is full; with it, a partly filled page
// goes out too.
static bool PagesWrite(FILE* file, ogg_stream_state* stream, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(stream, &page) : ogg_stream_pageout(stream, &page)) {
    if (fwrite(page.header, 1, page.header_len, file) != (size_t)page.header_len) return false;
    if (fwrite(page.body, 1, page.body_len, file) != (size_t)page.body_len) return false;
  }
  return true;
}

bool OggWrite(const char* path, const tWave* wave, float quality) {
  FILE* file = fopen(path, "wb");
  if (!file) return false;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, wave->channels, kRate, quality) != 0) {
    vorbis_info_clear(&info);
    fclose(file);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "velmora mksounds");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x56454c4d);  // fixed serial: the same input gives the same file

  ogg_packet header, commentPacket, codePacket;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codePacket);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codePacket);
  // The flush ends the header page here, since Vorbis audio must begin on a fresh page.
  bool ok = PagesWrite(file, &stream, true);

  static constexpr int kChunk = 1024;
  for (int at = 0; ok;) {
    // 2500 frames go in as 1024, 1024, 452 and then 0.
    int n = wave->frames - at < kChunk ? wave->frames - at : kChunk;
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, n);
      memcpy(buffer[0], wave->left + at, n * sizeof(float));
      if (wave->channels == 2) memcpy(buffer[1], wave->right + at, n * sizeof(float));
    }
    vorbis_analysis_wrote(&dsp, n);  // 0 marks the end
    while (ok && vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (ok && vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        ok = PagesWrite(file, &stream, false);
      }
    }
    if (n <= 0) break;
    at += n;
  }
  ok = ok && PagesWrite(file, &stream, true);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  // Buffered bytes may reach the disk only now, so a failed close counts as a failed write.
  if (fclose(file) != 0) ok = false;
  return ok;
}
