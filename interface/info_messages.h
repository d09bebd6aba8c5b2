/* The global "Info Messages 2": the host's message dialogs.
 *
 * The table is the host's and stays valid while it is held (see the use
 * modes in module_header.h).  The reserved slots are null here: never call
 * them. */
#ifndef TALLYMARKER_INFO_MESSAGES_H
#define TALLYMARKER_INFO_MESSAGES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define INFO_MESSAGES_GLOBAL "Info Messages 2"

/* `showError` shows an error dialog.  `confirmYesNo` asks a yes/no question
 * under `title` and returns once it is answered: 1 for Yes, 0 for No, and 0
 * when no answer can be had (the failure value).  Texts are the caller's and
 * copied; a null text shows as empty, and a null or empty `secondLine` means
 * none. */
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
