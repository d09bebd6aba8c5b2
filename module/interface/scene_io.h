/* The scene load and save states handed to a master's load and save
 * callbacks.
 *
 * Load: `readLine` copies the next line of the master's own block in the
 * scene file into the buffer (at most size - 1 characters, always
 * terminated, without the line ending) and returns its length, or -1 when
 * the block has no further line.  Save: `writeLine` writes the first
 * `length` characters of `text` as one line of the block.  The host owns the
 * states and their data; they are valid only during the callback. */
#ifndef TALLYMARKER_SCENE_IO_H
#define TALLYMARKER_SCENE_IO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SCENE_IO_TEXT 1

typedef struct LoadState {
  int32_t ioMode;
  void *readData;
  int32_t (*readLine)(void *readData, char *buffer, int32_t size);
} LoadState;

typedef struct SaveState {
  int32_t ioMode;
  void *writeData;
  void (*writeLine)(void *writeData, const char *text, int32_t length);
} SaveState;

#ifdef __cplusplus
}
#endif

#endif
