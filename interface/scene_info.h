/* The global "LW Scene Info 2": the scene's render range and frame rate.
 *
 * The record is the host's: a module reads it and never writes it; it stays
 * valid while held (see the use modes in module_header.h).  Every lookup
 * returns the same record, and the host updates its fields in place as
 * commands run, so a field read after `evaluateCommand` returns already
 * shows that command. */
#ifndef TALLYMARKER_SCENE_INFO_H
#define TALLYMARKER_SCENE_INFO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SCENE_INFO_GLOBAL "LW Scene Info 2"

typedef struct SceneInfo {
  int32_t renderFirstFrame; /* whole frames */
  int32_t renderLastFrame;
  int32_t renderFrameStep;
  double framesPerSecond;
} SceneInfo;

#ifdef __cplusplus
}
#endif

#endif
