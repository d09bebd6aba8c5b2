/* The local records of a `MasterHandler` server (a scene master) and of its
 * `MasterInterface`, both activated with version 4.
 *
 * The host activates the master handler once for each instance it creates
 * (an ApplyServer command, or a scene file holding the master's entry),
 * with a fresh MasterHandlerLocal whose InstanceFuncs and ItemFuncs tables
 * it owns; the activation fills in the operations.  An instance is the
 * module's own opaque pointer, handed back to every callback from
 * `createInstance` until `destroyInstance`.  A text that a callback returns
 * is owned by the module and valid until the host's next call into the
 * module; the host copies it at once. */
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

/* Event codes of MasterAccess, with what `eventData` is for each. */
#define MASTER_EVENT_COMMAND 1 /* the user ran a Layout command: its text */
#define MASTER_EVENT_TIME 2    /* the current time changed: null */
#define MASTER_EVENT_UPDATE 3  /* an instance update asked for it: null */

/* The instance operations, filled by the activation when `instance` is not
 * null.  `hostData` is the host's, set before the activation; leave it.
 * - createInstance(hostData, context, error): right after the activation.
 *   `context` is the host's and opaque.  Returns the new instance, or null
 *   for a failure, optionally with a module-owned constant text in *error
 *   (null on entry); the host then reports the failure and the master stays
 *   out of the scene.
 * - destroyInstance(instance): when the instance leaves the scene (a
 *   RemoveServer, the scene cleared or replaced, its block refused at load,
 *   the module unloaded), possibly inside the module's own evaluateCommand.
 *   The instance is never passed again afterwards.
 * - copyInstance(to, from): copies one instance onto another; null or an
 *   error text.  This host never calls it.
 * - loadInstance(instance, state): once, right after createInstance, when a
 *   scene file holding the master's entry is loaded; reads the entry's block
 *   through `state`.  Null is success.  A non-null text is an error message:
 *   the host shows it with the entry's line, keeps the entry unchanged in the
 *   scene file and destroys the instance.
 * - saveInstance(instance, state): for each instance, in the scene's order,
 *   each time the scene is written (the host may also ask one instance alone
 *   to show its block); writes the block through `state`.
 *   Null is success; a non-null text is an error message.  A save of the
 *   scene file then fails with it and leaves the file as it was; a block
 *   the host asked for alone keeps the lines written before it, and the
 *   host shows the text.
 * - describeInstance(instance): the instance's one-line description for the
 *   host's master list; null shows none. */
typedef struct InstanceFuncs {
  void *hostData;
  void *(*createInstance)(void *hostData, void *context, const char **error);
  void (*destroyInstance)(void *instance);
  const char *(*copyInstance)(void *to, void *from);
  const char *(*loadInstance)(void *instance, const LoadState *state);
  const char *(*saveInstance)(void *instance, const SaveState *state);
  const char *(*describeInstance)(void *instance);
} InstanceFuncs;

/* The item operations, filled by the activation when `item` is not null:
 * the scene items an instance refers to and their renumbering.  Null for a
 * master that refers to no items; this host never calls them. */
typedef struct ItemFuncs {
  const void **(*useItems)(void *instance);
  void (*changeId)(void *instance, const void **ids);
} ItemFuncs;

/* Handed to `masterEvent`, the host's, valid only during that call.
 * `eventCode` is a MASTER_EVENT_ code and `eventData` as listed there (the
 * command text is the host's); `context` and `evaluateCommand` run Layout
 * commands as in generic_command.h. */
typedef struct MasterAccess {
  int32_t eventCode;
  void *eventData;
  void *context;
  EvaluateCommand evaluateCommand;
} MasterAccess;

/* Filled by the activation.  `masterType` is MASTER_TYPE_SCENE for a master
 * of the whole scene.  `masterEvent`(instance, access) is called for every
 * instance after each Layout command the user runs (not those a module
 * evaluates), after the user moves the current time, for each instance
 * update, and as an update once a scene file is loaded; the result is 0
 * (this host ignores it).  A command evaluated through
 * `access` may destroy instances, this one included; the host sends no
 * further events to a destroyed instance.  `masterFlags`(instance) gives the
 * master's option bits, 0 for none; this host never calls it. */
typedef struct MasterHandlerLocal {
  InstanceFuncs *instance;
  ItemFuncs *item;
  int32_t masterType;
  double (*masterEvent)(void *instance, const MasterAccess *access);
  uint32_t (*masterFlags)(void *instance);
} MasterHandlerLocal;

/* The MasterInterface's record, zeroed by the host and activated each time
 * the user asks for an instance's options.  `panel`: a host-described panel,
 * or null for none (this host shows none).  `options`(instance) then opens
 * the module's own user interface and returns null, or an error message the
 * host shows.  `command`(instance, text): a command for the interface, or
 * null when it takes none; this host never calls it. */
typedef struct MasterInterfaceLocal {
  void *panel;
  const char *(*options)(void *instance);
  const char *(*command)(void *instance, const char *commandText);
} MasterInterfaceLocal;

#ifdef __cplusplus
}
#endif

#endif
