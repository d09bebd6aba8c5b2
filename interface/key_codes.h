/* The 16-bit key codes that the toolkit hands to a panel's key-down and
 * key-up callbacks (panel_services.h).  A printable key arrives as its
 * character code; these are the others.  F1 to F12 run on without a gap,
 * and Shift and Ctrl arrive as keys of their own. */
#ifndef TALLYMARKER_KEY_CODES_H
#define TALLYMARKER_KEY_CODES_H

#define KEY_TAB 9
#define KEY_RETURN 13
#define KEY_ESCAPE 27
#define KEY_SPACE 32
#define KEY_F1 0x1001
#define KEY_F12 0x100C
#define KEY_UP 0x1012
#define KEY_DOWN 0x1013
#define KEY_DELETE 0x1020
#define KEY_SHIFT 0x1061
#define KEY_CTRL 0x1062

#endif
