#include "platform/x11/vk_keysyms.h"

#include <X11/keysym.h>

#include "config/text_codec.h"

namespace tessaron {

namespace {

struct VkKeysym {
    int VirtualKey;
    unsigned long Keysym;
};

constexpr VkKeysym Table[] = {
    {8, XK_BackSpace},
    {9, XK_Tab},
    {12, XK_Clear},
    {13, XK_Return},
    {16, XK_Shift_L},
    {17, XK_Control_L},
    {18, XK_Alt_L},
    {19, XK_Pause},
    {20, XK_Caps_Lock},
    {27, XK_Escape},
    {32, XK_space},
    {33, XK_Prior},
    {34, XK_Next},
    {35, XK_End},
    {36, XK_Home},
    {37, XK_Left},
    {38, XK_Up},
    {39, XK_Right},
    {40, XK_Down},
    {41, XK_Select},
    {42, XK_Print},
    {43, XK_Execute},
    {44, XK_Print},
    {45, XK_Insert},
    {46, XK_Delete},
    {47, XK_Help},
    {91, XK_Super_L},
    {92, XK_Super_R},
    {93, XK_Menu},
    {106, XK_KP_Multiply},
    {107, XK_KP_Add},
    {108, XK_KP_Separator},
    {109, XK_KP_Subtract},
    {110, XK_KP_Decimal},
    {111, XK_KP_Divide},
    {144, XK_Num_Lock},
    {145, XK_Scroll_Lock},
    {160, XK_Shift_L},
    {161, XK_Shift_R},
    {162, XK_Control_L},
    {163, XK_Control_R},
    {164, XK_Alt_L},
    {165, XK_Alt_R},
    {186, XK_semicolon},
    {187, XK_equal},
    {188, XK_comma},
    {189, XK_minus},
    {190, XK_period},
    {191, XK_slash},
    {192, XK_grave},
    {219, XK_bracketleft},
    {220, XK_backslash},
    {221, XK_bracketright},
    {222, XK_apostrophe},
    {226, XK_less},
};

}  // namespace

unsigned long KeysymForVirtualKey(int vk) {
    if (vk >= 'A' && vk <= 'Z') return XK_a + static_cast<unsigned long>(vk - 'A');
    if (vk >= '0' && vk <= '9') return XK_0 + static_cast<unsigned long>(vk - '0');
    if (vk >= 96 && vk <= 105) return XK_KP_0 + static_cast<unsigned long>(vk - 96);
    if (vk >= 112 && vk <= 135) return XK_F1 + static_cast<unsigned long>(vk - 112);
    for (const VkKeysym& entry : Table)
        if (entry.VirtualKey == vk) return entry.Keysym;
    return 0;
}

int VirtualKeyForKeysym(unsigned long keysym) {
    if (keysym >= XK_a && keysym <= XK_z) return 'A' + static_cast<int>(keysym - XK_a);
    if (keysym >= XK_A && keysym <= XK_Z) return 'A' + static_cast<int>(keysym - XK_A);
    if (keysym >= XK_0 && keysym <= XK_9) return '0' + static_cast<int>(keysym - XK_0);
    switch (keysym) {
        case XK_BackSpace:
            return 8;
        case XK_Tab:
            return 9;
        case XK_Return:
            return 13;
        case XK_Escape:
            return 27;
        case XK_space:
            return 32;
        case XK_semicolon:
            return 186;
        case XK_equal:
            return 187;
        case XK_comma:
            return 188;
        case XK_minus:
            return 189;
        case XK_period:
            return 190;
        case XK_slash:
            return 191;
        case XK_grave:
            return 192;
        case XK_bracketleft:
            return 219;
        case XK_backslash:
            return 220;
        case XK_bracketright:
            return 221;
        case XK_apostrophe:
            return 222;
        case XK_less:
            return 226;
        default:
            return 0;
    }
}

unsigned long KeysymForCharacter(unsigned char c) {
    const char32_t u = Cp1252ToCodePoint(c);
    if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0)) return 0;
    if (u < 0x100) return u;  // Latin-1 keysyms are the character codes
    return 0x01000000UL | u;
}

}  // namespace tessaron
