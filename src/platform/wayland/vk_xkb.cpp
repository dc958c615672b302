#include "platform/wayland/vk_xkb.h"

#include <xkbcommon/xkbcommon.h>

#include "config/text_codec.h"

namespace tessaron {

namespace {

std::vector<PcKey> BuildPcKeys() {
    std::vector<PcKey> keys = {
        {8, 14, XKB_KEY_BackSpace, 0},  {9, 15, XKB_KEY_Tab, XKB_KEY_ISO_Left_Tab},
        {12, 0, XKB_KEY_Clear, 0},      {13, 28, XKB_KEY_Return, 0},
        {16, 42, XKB_KEY_Shift_L, 0},   {17, 29, XKB_KEY_Control_L, 0},
        {18, 56, XKB_KEY_Alt_L, 0},     {19, 119, XKB_KEY_Pause, 0},
        {20, 58, XKB_KEY_Caps_Lock, 0}, {27, 1, XKB_KEY_Escape, 0},
        {32, 57, XKB_KEY_space, 0},     {33, 104, XKB_KEY_Prior, 0},
        {34, 109, XKB_KEY_Next, 0},     {35, 107, XKB_KEY_End, 0},
        {36, 102, XKB_KEY_Home, 0},     {37, 105, XKB_KEY_Left, 0},
        {38, 103, XKB_KEY_Up, 0},       {39, 106, XKB_KEY_Right, 0},
        {40, 108, XKB_KEY_Down, 0},     {41, 0, XKB_KEY_Select, 0},
        {42, 99, XKB_KEY_Print, 0},     {43, 0, XKB_KEY_Execute, 0},
        {44, 99, XKB_KEY_Print, 0},     {45, 110, XKB_KEY_Insert, 0},
        {46, 111, XKB_KEY_Delete, 0},   {47, 138, XKB_KEY_Help, 0},
    };
    // The digit row with the symbols Shift gives on a US layout.
    const uint32_t shiftedDigits[10] = {
        XKB_KEY_parenright, XKB_KEY_exclam,      XKB_KEY_at,        XKB_KEY_numbersign, XKB_KEY_dollar,
        XKB_KEY_percent,    XKB_KEY_asciicircum, XKB_KEY_ampersand, XKB_KEY_asterisk,   XKB_KEY_parenleft};
    for (int d = 0; d <= 9; ++d)
        keys.push_back({'0' + d, d == 0 ? 11u : static_cast<uint32_t>(1 + d),
                        XKB_KEY_0 + static_cast<uint32_t>(d), shiftedDigits[d]});
    // The letters where a PC keyboard has them.
    const uint32_t letterCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    for (int l = 0; l < 26; ++l)
        keys.push_back({'A' + l, letterCodes[l], XKB_KEY_a + static_cast<uint32_t>(l),
                        XKB_KEY_A + static_cast<uint32_t>(l)});
    const std::vector<PcKey> rest = {
        {91, 125, XKB_KEY_Super_L, 0},
        {92, 126, XKB_KEY_Super_R, 0},
        {93, 127, XKB_KEY_Menu, 0},
    };
    keys.insert(keys.end(), rest.begin(), rest.end());
    const uint32_t keypadCodes[10] = {82, 79, 80, 81, 75, 76, 77, 71, 72, 73};
    for (int d = 0; d <= 9; ++d)
        keys.push_back({96 + d, keypadCodes[d], XKB_KEY_KP_0 + static_cast<uint32_t>(d), 0});
    const std::vector<PcKey> keypad = {
        {106, 55, XKB_KEY_KP_Multiply, 0},   {107, 78, XKB_KEY_KP_Add, 0},
        {108, 121, XKB_KEY_KP_Separator, 0}, {109, 74, XKB_KEY_KP_Subtract, 0},
        {110, 83, XKB_KEY_KP_Decimal, 0},    {111, 98, XKB_KEY_KP_Divide, 0},
    };
    keys.insert(keys.end(), keypad.begin(), keypad.end());
    // F1..F10, F11, F12, then F13..F24 where evdev puts them.
    for (int f = 1; f <= 24; ++f) {
        const uint32_t code = f <= 10 ? 58 + f : f == 11 ? 87 : f == 12 ? 88 : 170 + f;
        keys.push_back({111 + f, code, XKB_KEY_F1 + static_cast<uint32_t>(f - 1), 0});
    }
    const std::vector<PcKey> tail = {
        {144, 69, XKB_KEY_Num_Lock, 0},
        {145, 70, XKB_KEY_Scroll_Lock, 0},
        {160, 42, XKB_KEY_Shift_L, 0},
        {161, 54, XKB_KEY_Shift_R, 0},
        {162, 29, XKB_KEY_Control_L, 0},
        {163, 97, XKB_KEY_Control_R, 0},
        {164, 56, XKB_KEY_Alt_L, 0},
        {165, 100, XKB_KEY_Alt_R, 0},
        {186, 39, XKB_KEY_semicolon, XKB_KEY_colon},
        {187, 13, XKB_KEY_equal, XKB_KEY_plus},
        {188, 51, XKB_KEY_comma, XKB_KEY_less},
        {189, 12, XKB_KEY_minus, XKB_KEY_underscore},
        {190, 52, XKB_KEY_period, XKB_KEY_greater},
        {191, 53, XKB_KEY_slash, XKB_KEY_question},
        {192, 41, XKB_KEY_grave, XKB_KEY_asciitilde},
        {219, 26, XKB_KEY_bracketleft, XKB_KEY_braceleft},
        {220, 43, XKB_KEY_backslash, XKB_KEY_bar},
        {221, 27, XKB_KEY_bracketright, XKB_KEY_braceright},
        {222, 40, XKB_KEY_apostrophe, XKB_KEY_quotedbl},
        {226, 86, XKB_KEY_less, XKB_KEY_greater},
    };
    keys.insert(keys.end(), tail.begin(), tail.end());
    return keys;
}

}  // namespace

const std::vector<PcKey>& PcKeys() {
    static const std::vector<PcKey> keys = BuildPcKeys();
    return keys;
}

uint32_t XkbKeysymForVirtualKey(int virtualKey) {
    for (const PcKey& key : PcKeys())
        if (key.VirtualKey == virtualKey) return key.Plain;
    return 0;
}

int VirtualKeyForXkbKeysym(uint32_t keysym) {
    if (keysym >= XKB_KEY_A && keysym <= XKB_KEY_Z) keysym += XKB_KEY_a - XKB_KEY_A;
    // The first entry wins: Shift_L is the Shift key (16), not the left one (160).
    for (const PcKey& key : PcKeys())
        if (key.Plain == keysym) return key.VirtualKey;
    return 0;
}

uint32_t XkbKeysymForCharacter(unsigned char c) {
    const char32_t u = Cp1252ToCodePoint(c);
    if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0)) return 0;
    return xkb_utf32_to_keysym(u);
}

}  // namespace tessaron
