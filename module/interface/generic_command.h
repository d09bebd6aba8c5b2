/* The local record of a `LayoutGeneric` server (a Layout command).
 *
 * The host fills it before it calls the activation with version 2; the
 * command may hand any number of Layout command texts to `evaluateCommand`
 * with the record's `context`, one text per call, while the activation runs.
 * The host owns the record and the context; the text belongs to the caller. */
#ifndef TALLYMARKER_GENERIC_COMMAND_H
#define TALLYMARKER_GENERIC_COMMAND_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define GENERIC_COMMAND_VERSION 2

typedef int32_t (*EvaluateCommand)(void *context, const char *commandText);

typedef struct GenericCommandLocal {
  void *context;
  EvaluateCommand evaluateCommand;
} GenericCommandLocal;

#ifdef __cplusplus
}
#endif

#endif
