/* The global "Info Messages 2": the host's message dialogs.
 *
 * A module calls `showError` to show an error dialog and `confirmYesNo` to
 * ask a yes/no question (non-zero means Yes).  Texts belong to the caller and
 * are copied by the host; a second line may be null.  The host owns the
 * table; the unnamed slots are reserved. */
#ifndef TALLYMARKER_INFO_MESSAGES_H
#define TALLYMARKER_INFO_MESSAGES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define INFO_MESSAGES_GLOBAL "Info Messages 2"

typedef struct InfoMessages {
  void (*reserved1)(void);
  void (*showError)(const char *text, const char *secondLine);
  void (*reserved3)(void);
  void (*reserved4)(void);
  int32_t (*confirmYesNo)(const char *title, const char *text,
                          const char *secondLine);
} InfoMessages;

#ifdef __cplusplus
}
#endif

#endif
