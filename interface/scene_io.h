/* The scene load and save states that the host hands to a master's
 * `loadInstance` and `saveInstance` (master_handler.h).
 *
 * A state and its data are the host's and valid only during that callback;
 * keep neither.  `ioMode` is always SCENE_IO_TEXT: the master's block is a
 * sequence of text lines inside the master's entry of the scene file.  Pass
 * `readData` and `writeData` back unchanged. */
#ifndef TALLYMARKER_SCENE_IO_H
#define TALLYMARKER_SCENE_IO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SCENE_IO_TEXT 1

/* `readLine` copies the next line of the block into the caller's buffer,
 * without its line ending and always terminated: at most size - 1 bytes, a
 * longer line is cut and its rest lost.  Returns the length copied, or -1
 * when the block has no further line (and at every call after that); -1
 * also for a null buffer, a size below 1, or a failure in the host. */
typedef struct LoadState {
  int32_t ioMode;
  void *readData;
  int32_t (*readLine)(void *readData, char *buffer, int32_t size);
} LoadState;

/* `writeLine` appends one line to the block: the first `length` bytes of
 * `text`, or fewer when a terminator comes first; the text is the caller's
 * and copied.  A line break inside it is written as a blank, so that a line
 * stays one line in the file; a null text or a negative length writes an
 * empty line.  Nothing reports a failure: a line the host cannot take is
 * lost. */
typedef struct SaveState {
  int32_t ioMode;
  void *writeData;
  void (*writeLine)(void *writeData, const char *text, int32_t length);
} SaveState;

#ifdef __cplusplus
}
#endif

#endif
