/* The global "LW Item Info 3": facts about the scene's items.
 *
 * The table is the host's and stays valid while held (see the use modes in
 * module_header.h).  Only `serverName` (the 15th slot) is offered; the other
 * slots are null here: never call them. */
#ifndef TALLYMARKER_ITEM_INFO_H
#define TALLYMARKER_ITEM_INFO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ITEM_INFO_GLOBAL "LW Item Info 3"

/* `serverName`(item, class, index) names the index-th server (counted from
 * 1) of that class applied to the item, in the host's order; a null item
 * means the scene, whose "MasterHandler" servers are its masters.  Null past
 * the last server, for an index below 1, for a class or item that has none,
 * or when the host fails.  The text is the host's: read it before the next
 * command changes the scene's servers (a RemoveServer does). */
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
