/* The module header and its server table: the one record a module exports.
 *
 * Calling rules for every interface in this folder:
 * - Every call in either direction comes on the host's one user-interface
 *   thread, one at a time.  Calls nest but never overlap: a host or toolkit
 *   service may call back into the module before it returns (a command
 *   evaluated by the module may create or destroy one of its instances).
 * - No C++ exception crosses the boundary.  The host and the toolkit wrap
 *   every function they hand to a module and return that function's failure
 *   value (0, null, or the value its comment names) instead; the module is
 *   built without exceptions.
 * - Tables and records handed in by the host or the toolkit are theirs and
 *   borrowed; texts handed in are copied before the call returns, unless a
 *   comment says otherwise. */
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

/* Global lookup use modes.  TRANSIENT: the result is used within the current
 * call only.  ACQUIRE: the result stays valid until the same name is looked
 * up with RELEASE; every acquire needs one release, and the host reports
 * acquisitions still unreleased when it unloads the module. */
#define GLOBAL_USE_TRANSIENT 0
#define GLOBAL_USE_ACQUIRE 1
#define GLOBAL_USE_RELEASE 2

/* Activation results. */
#define ACTIVATION_OK 0
#define ACTIVATION_BAD_VERSION 1

/* The host's service lookup, handed to every activation.  Returns the named
 * global (a host-owned table or record, or for "Product Info" and
 * "Instance Update" the value itself), or null when the host does not offer
 * that service; a null name gives null.  The function itself stays valid
 * while the module is loaded, so a module may keep it for later calls. */
typedef void *(*GlobalLookup)(const char *name, int32_t useMode);

/* A server's entry point, called by the host each time it uses the server:
 * a command each time it runs, a master handler once for every instance it
 * creates, a master interface each time the instance's options are asked
 * for.  `version` is the class's interface version (2 for LayoutGeneric, 4
 * for MasterHandler and MasterInterface); `localRecord` is the class's
 * host-owned record (generic_command.h, master_handler.h), valid only during
 * this call; `serverData` is null and never read.  Returns ACTIVATION_OK, or
 * ACTIVATION_BAD_VERSION for a version the server does not take, with nothing
 * done; the host treats any non-zero result as a refusal. */
typedef int32_t (*ServerActivation)(int32_t version, GlobalLookup lookup,
                                    void *localRecord, void *serverData);

/* One name of a server: the text with its SERVER_TAG_ code.  A list ends with
 * a tag of null text and code 0. */
typedef struct ServerTag {
  const char *tagText;
  uint32_t tagCode;
} ServerTag;

/* One server: its class ("LayoutGeneric", "MasterHandler",
 * "MasterInterface"), its name, its activation and its tags (null for none).
 * The table ends with an entry whose four fields are all null.  The host
 * refuses the whole module when an entry lacks a class, a name or an
 * activation, repeats a class and name, or has a tag list without an end. */
typedef struct ServerEntry {
  const char *entryClass;
  const char *entryName;
  ServerActivation activation;
  const ServerTag *entryTags;
} ServerEntry;

/* `_mod_descrip`, owned by the module, with its table, tags and texts; all of
 * it must stay valid while the library is loaded, since the host keeps
 * pointers into it.  After opening the library the host refuses a module
 * whose sync word or module version differs from the values above or that
 * has no table, then calls `onStartup` (when not null) once, before it reads
 * the table.  `onStartup` returns the module's start-up value, any value but
 * null, which the host keeps for `onShutdown`; null says that the module
 * could not start, and the host refuses it, reads no table, calls no
 * `onShutdown` and closes the library.  `onShutdown` gets the start-up value
 * (null when there is no `onStartup`), once, after every instance of the
 * module's masters has been destroyed and just before the library is
 * closed. */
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
