/* The module header and its server table.
 *
 * The host opens the module library, reads the exported `_mod_descrip`
 * record, checks its sync word and module version, calls `onStartup` and
 * walks `serverTable` up to the entry whose four fields are all empty.  It
 * activates a server by calling its `activation` with the version the class
 * expects, its global lookup, a local record of the class (filled or read by
 * the server) and the server data (never read).  Everything here is owned by
 * the module and stays valid while the library is loaded. */
#ifndef TALLYMARKER_MODULE_HEADER_H
#define TALLYMARKER_MODULE_HEADER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MODULE_SYNC_WORD 0x04121994u
#define MODULE_VERSION 3u
#define MODULE_MACHINE_CODE 0x300u

/* Tag codes: the long (menu) name and the short (button) name. */
#define SERVER_TAG_LONG_NAME 0x409u
#define SERVER_TAG_SHORT_NAME 0x10409u

/* Global lookup use modes. */
#define GLOBAL_USE_TRANSIENT 0
#define GLOBAL_USE_ACQUIRE 1
#define GLOBAL_USE_RELEASE 2

/* Activation results. */
#define ACTIVATION_OK 0
#define ACTIVATION_BAD_VERSION 1

typedef void *(*GlobalLookup)(const char *name, int32_t useMode);

typedef int32_t (*ServerActivation)(int32_t version, GlobalLookup lookup,
                                    void *localRecord, void *serverData);

typedef struct ServerTag {
  const char *tagText;
  uint32_t tagCode;
} ServerTag;

typedef struct ServerEntry {
  const char *entryClass;
  const char *entryName;
  ServerActivation activation;
  const ServerTag *entryTags;
} ServerEntry;

typedef struct ModuleHeader {
  uint32_t syncWord;
  uint32_t moduleVersion;
  uint32_t machineCode;
  void *(*onStartup)(void);
  void (*onShutdown)(void *startupValue);
  ServerEntry *serverTable;
} ModuleHeader;

#ifdef __cplusplus
}
#endif

#endif
