/* The local records of a `MasterHandler` server and of its
 * `MasterInterface`, both activated with version 4.
 *
 * The host passes a MasterHandlerLocal whose `instance` and `item` tables it
 * owns (either may be null); the activation fills the operations in.  The
 * host then creates instances with `createInstance`, calls `masterEvent`
 * with a MasterAccess for each event, `loadInstance` and `saveInstance` with
 * the states of scene_io.h, `describeInstance` for the master list, and
 * `destroyInstance` when the instance leaves the scene.  Instances belong to
 * the module; texts returned by the callbacks stay the module's and are
 * valid until the next call.  The MasterInterfaceLocal is filled likewise:
 * `options` is called when the user asks for the instance's options. */
#ifndef TALLYMARKER_MASTER_HANDLER_H
#define TALLYMARKER_MASTER_HANDLER_H

#include <stdint.h>

#include "generic_command.h"
#include "scene_io.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MASTER_HANDLER_VERSION 4
#define MASTER_TYPE_SCENE 0

/* Event codes of MasterAccess (the module does not read them). */
#define MASTER_EVENT_COMMAND 1 /* the user ran a Layout command */
#define MASTER_EVENT_TIME 2    /* the current time changed */
#define MASTER_EVENT_UPDATE 3  /* an instance update asked for it */

typedef struct InstanceFuncs {
  void *hostData;
  void *(*createInstance)(void *hostData, void *context, const char **error);
  void (*destroyInstance)(void *instance);
  const char *(*copyInstance)(void *to, void *from);
  const char *(*loadInstance)(void *instance, const LoadState *state);
  const char *(*saveInstance)(void *instance, const SaveState *state);
  const char *(*describeInstance)(void *instance);
} InstanceFuncs;

typedef struct ItemFuncs {
  const void **(*useItems)(void *instance);
  void (*changeId)(void *instance, const void **ids);
} ItemFuncs;

typedef struct MasterAccess {
  int32_t eventCode;
  void *eventData;
  void *context;
  EvaluateCommand evaluateCommand;
} MasterAccess;

typedef struct MasterHandlerLocal {
  InstanceFuncs *instance;
  ItemFuncs *item;
  int32_t masterType;
  double (*masterEvent)(void *instance, const MasterAccess *access);
  uint32_t (*masterFlags)(void *instance);
} MasterHandlerLocal;

typedef struct MasterInterfaceLocal {
  void *panel;
  const char *(*options)(void *instance);
  const char *(*command)(void *instance, const char *commandText);
} MasterInterfaceLocal;

#ifdef __cplusplus
}
#endif

#endif
