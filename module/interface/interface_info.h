/* The global "LW Interface Info 2": Layout's current time and preview range.
 *
 * The host owns the record and keeps it current; a module only reads it.
 * The same record is returned at every lookup. */
#ifndef TALLYMARKER_INTERFACE_INFO_H
#define TALLYMARKER_INTERFACE_INFO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define INTERFACE_INFO_GLOBAL "LW Interface Info 2"

typedef struct InterfaceInfo {
  double currentTime; /* seconds */
  int32_t previewFirstFrame;
  int32_t previewLastFrame;
  int32_t previewFrameStep;
} InterfaceInfo;

#ifdef __cplusplus
}
#endif

#endif
