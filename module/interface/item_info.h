/* The global "LW Item Info 3": facts about the scene's items.
 *
 * Only `serverName` (the 15th slot) is offered; the other slots are reserved.
 * `serverName`(item, class, index) names the index-th server (counted from 1)
 * of that class applied to the item, or returns null past the last; a null
 * item means the scene itself.  The returned text is the host's and stays
 * valid until the scene's server list changes. */
#ifndef TALLYMARKER_ITEM_INFO_H
#define TALLYMARKER_ITEM_INFO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ITEM_INFO_GLOBAL "LW Item Info 3"

typedef struct ItemInfo {
  void (*reserved1)(void);
  void (*reserved2)(void);
  void (*reserved3)(void);
  void (*reserved4)(void);
  void (*reserved5)(void);
  void (*reserved6)(void);
  void (*reserved7)(void);
  void (*reserved8)(void);
  void (*reserved9)(void);
  void (*reserved10)(void);
  void (*reserved11)(void);
  void (*reserved12)(void);
  void (*reserved13)(void);
  void (*reserved14)(void);
  const char *(*serverName)(void *item, const char *className, int32_t index);
} ItemInfo;

#ifdef __cplusplus
}
#endif

#endif
