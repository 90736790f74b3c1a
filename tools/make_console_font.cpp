// Build-time tool: reads a PC screen font (PSF 1 or 2, gzip-compressed as Debian ships them) and writes a
// C++ source with its glyphs arranged by code page 866 code, found through the font's Unicode table.
//
//   make_console_font FONT.psf.gz HEIGHT SYMBOL OUTPUT.cpp

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/cp866.h"

namespace {

struct Font {
  int glyphCount = 0;
  int height = 0;
  int bytesPerGlyph = 0;
  std::vector<std::uint8_t> glyphs;
  std::map<char32_t, int> glyphOfCodePoint;
};

std::vector<std::uint8_t> ReadGzip(const char* path) {
  std::vector<std::uint8_t> bytes;
  gzFile file = gzopen(path, "rb");
  if (!file) return bytes;
  std::uint8_t buffer[65536];
  int read;
  while ((read = gzread(file, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + read);
  gzclose(file);
  return bytes;
}

std::uint32_t Little32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// PSF 2's table holds UTF-8 sequences, each glyph's list ended by 0xFF; 0xFE starts a combining sequence.
void ReadPsf2Table(const std::vector<std::uint8_t>& bytes, std::size_t at, Font& font) {
  for (int glyph = 0; glyph < font.glyphCount && at < bytes.size(); ++glyph) {
    bool inSequence = false;
    while (at < bytes.size() && bytes[at] != 0xFF) {
      if (bytes[at] == 0xFE) {
        inSequence = true;
        ++at;
        continue;
      }
      std::size_t length = 1;
      while (at + length < bytes.size() && (bytes[at + length] & 0xC0) == 0x80) ++length;
      char32_t codePoint = bytes[at] & (length == 1 ? 0x7F : 0xFF >> (length + 1));
      for (std::size_t i = 1; i < length; ++i) codePoint = codePoint << 6 | (bytes[at + i] & 0x3F);
      if (!inSequence) font.glyphOfCodePoint.emplace(codePoint, glyph);
      at += length;
    }
    ++at;
  }
}

// PSF 1's table holds 16-bit code points, each glyph's list ended by 0xFFFF; 0xFFFE starts a sequence.
void ReadPsf1Table(const std::vector<std::uint8_t>& bytes, std::size_t at, Font& font) {
  for (int glyph = 0; glyph < font.glyphCount && at + 1 < bytes.size(); ++glyph) {
    bool inSequence = false;
    for (;;) {
      const std::uint16_t value = bytes[at] | bytes[at + 1] << 8;
      at += 2;
      if (value == 0xFFFF || at + 1 >= bytes.size()) break;
      if (value == 0xFFFE)
        inSequence = true;
      else if (!inSequence)
        font.glyphOfCodePoint.emplace(value, glyph);
    }
  }
}

bool ReadFont(const std::vector<std::uint8_t>& bytes, Font& font) {
  if (bytes.size() >= 4 && bytes[0] == 0x36 && bytes[1] == 0x04) {
    const std::uint8_t mode = bytes[2];
    font.glyphCount = mode & 0x01 ? 512 : 256;
    font.height = font.bytesPerGlyph = bytes[3];
    const std::size_t tableAt = 4 + static_cast<std::size_t>(font.glyphCount) * font.bytesPerGlyph;
    if (bytes.size() < tableAt || !(mode & 0x02)) return false;
    font.glyphs.assign(bytes.begin() + 4, bytes.begin() + tableAt);
    ReadPsf1Table(bytes, tableAt, font);
    return true;
  }
  if (bytes.size() >= 32 && Little32(bytes, 0) == 0x864AB572) {
    const std::uint32_t headerSize = Little32(bytes, 8), flags = Little32(bytes, 12);
    font.glyphCount = static_cast<int>(Little32(bytes, 16));
    font.bytesPerGlyph = static_cast<int>(Little32(bytes, 20));
    font.height = static_cast<int>(Little32(bytes, 24));
    const std::size_t tableAt = headerSize + static_cast<std::size_t>(font.glyphCount) * font.bytesPerGlyph;
    if (Little32(bytes, 28) != 8 || bytes.size() < tableAt || !(flags & 1)) return false;
    font.glyphs.assign(bytes.begin() + headerSize, bytes.begin() + tableAt);
    ReadPsf2Table(bytes, tableAt, font);
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s FONT.psf.gz HEIGHT SYMBOL OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  Font font;
  if (!ReadFont(ReadGzip(argv[1]), font)) {
    std::fprintf(stderr, "%s: not a PSF font with a Unicode table\n", argv[1]);
    return 1;
  }
  const int height = std::stoi(argv[2]);
  if (font.height != height || font.bytesPerGlyph != height) {
    std::fprintf(stderr, "%s: glyphs are not 8 × %d\n", argv[1], height);
    return 1;
  }

  std::ofstream out(argv[4]);
  out << "// Generated at build time from " << argv[1] << "; do not edit.\n"
      << "#include \"platform/console_font.h\"\n\nnamespace platform {\n\n"
      << "const std::array<std::array<std::uint8_t, " << height << ">, 256> " << argv[3] << " = {{\n";
  int missing = 0;
  for (int code = 0; code < 256; ++code) {
    const auto found = font.glyphOfCodePoint.find(platform::UnicodeOfCp866(static_cast<std::uint8_t>(code)));
    // The control codes below 20h and 7Fh have no picture in the Unicode table: they stay blank.
    if (found == font.glyphOfCodePoint.end() && code >= 0x20 && code != 0x7F) ++missing;
    out << "  {{";
    for (int row = 0; row < height; ++row) {
      const int bits = found == font.glyphOfCodePoint.end() ? 0 : font.glyphs[found->second * height + row];
      out << (row ? ", " : "") << bits;
    }
    out << "}},\n";
  }
  out << "}};\n\n}  // namespace platform\n";
  if (missing > 0) {
    std::fprintf(stderr, "%s: %d code page 866 characters have no glyph\n", argv[1], missing);
    return 1;
  }
  return out ? 0 : 1;
}
