/* The local record of a `LayoutGeneric` server (a Layout command). */
#ifndef TALLYMARKER_GENERIC_COMMAND_H
#define TALLYMARKER_GENERIC_COMMAND_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define GENERIC_COMMAND_VERSION 2

/* Runs one Layout command given as text ("GoToFrame 24"), with the context
 * of the record that handed it over; the text is the caller's and is read
 * only during the call.  The command has taken effect when this returns: the
 * host's scene and interface records already show it, and an ApplyServer or
 * RemoveServer has already called the master's createInstance or
 * destroyInstance.  The host sends no master events for a command that a
 * module evaluates.  Returns 1 when the host ran the command, 0 when it
 * refused it (unknown, malformed, a null text) or failed; the refusal is
 * logged, and a module need not test the result. */
typedef int32_t (*EvaluateCommand)(void *context, const char *commandText);

/* Filled by the host before each activation with version 2 and valid only
 * during it.  `context` is the host's, opaque, for `evaluateCommand`; the
 * command may evaluate any number of texts, one per call, while it runs. */
typedef struct GenericCommandLocal {
  void *context;
  EvaluateCommand evaluateCommand;
} GenericCommandLocal;

#ifdef __cplusplus
}
#endif

#endif
