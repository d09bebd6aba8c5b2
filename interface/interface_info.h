/* The global "LW Interface Info 2": Layout's current time and preview range.
 *
 * The record is the host's: a module reads it and never writes it; it stays
 * valid while held (see the use modes in module_header.h).  Every lookup
 * returns the same record, and the host updates its fields in place as
 * commands run, so a field read after `evaluateCommand` returns already
 * shows that command. */
#ifndef TALLYMARKER_INTERFACE_INFO_H
#define TALLYMARKER_INTERFACE_INFO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define INTERFACE_INFO_GLOBAL "LW Interface Info 2"

typedef struct InterfaceInfo {
  double currentTime; /* seconds; a frame is this times framesPerSecond */
  int32_t previewFirstFrame; /* whole frames */
  int32_t previewLastFrame;
  int32_t previewFrameStep;
} InterfaceInfo;

#ifdef __cplusplus
}
#endif

#endif
