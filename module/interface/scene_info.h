/* The global "LW Scene Info 2": the scene's render range and frame rate.
 *
 * The host owns the record and keeps it current; a module reads it at any
 * time after looking it up and never writes it.  The same record is returned
 * at every lookup. */
#ifndef TALLYMARKER_SCENE_INFO_H
#define TALLYMARKER_SCENE_INFO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SCENE_INFO_GLOBAL "LW Scene Info 2"

typedef struct SceneInfo {
  int32_t renderFirstFrame;
  int32_t renderLastFrame;
  int32_t renderFrameStep;
  double framesPerSecond;
} SceneInfo;

#ifdef __cplusplus
}
#endif

#endif
