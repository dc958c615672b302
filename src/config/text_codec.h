// The one conversion between the program's 8-bit text and Unicode. Configuration files,
// instruments and every string of the core hold Windows-1252 bytes; the toolkit, window titles
// and the bus speak Unicode. The five codes that Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the C1 control of the same value, so every byte survives a
// round trip.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaron {

// The Unicode code point of a byte; every byte has one.
char32_t Cp1252ToCodePoint(unsigned char byte);
// The byte of a code point; none for characters outside Windows-1252.
std::optional<unsigned char> CodePointToCp1252(char32_t codePoint);

// The byte written for a character that has none.
inline constexpr char UnmappedByte = '?';

// 8-bit text as UTF-8, and back. Characters without a byte and malformed UTF-8 sequences
// become UnmappedByte (one per character or per malformed byte).
std::string Cp1252ToUtf8(std::string_view bytes);
// Appends the UTF-8 sequence of a code point below U+10000 (every Windows-1252 character).
void AppendUtf8(std::string& out, char32_t codePoint);
std::string Utf8ToCp1252(std::string_view utf8);

// 8-bit text as UTF-16 (the toolkit's strings), and back. Unpaired surrogates and characters
// without a byte become UnmappedByte.
std::u16string Cp1252ToUtf16(std::string_view bytes);
std::string Utf16ToCp1252(std::u16string_view utf16);

// True when every byte of the text is valid UTF-8 (captions written in source code are).
bool IsValidUtf8(std::string_view text);

// The character that draws a byte in the port analyzer, so that every byte stays visible:
// the control codes 0..31 and 127 as the terminal font drew them, the undefined codes as a
// middle dot, every other byte as its Windows-1252 character.
// Several bytes share a glyph (NUL and 0xA0, 7 and 0x95, 20 and 0xB6, 21 and 0xA7), so a view
// that maps glyphs back to bytes keeps the bytes beside the glyphs.
char32_t ByteGlyph(unsigned char byte);

}  // namespace tessaron
