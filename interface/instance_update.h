/* The global "Instance Update": the lookup returns this function itself, not
 * a table; nothing is owned.
 *
 * Asks the host to send an instance of a server class an event, for a
 * module that has no evaluation context of its own (a panel callback, say).
 * The host copies the class name.  It later calls that instance's
 * `masterEvent` with MASTER_EVENT_UPDATE (master_handler.h), never inside the
 * call that asked: once the host's outermost call into the module has
 * returned or, when a panel callback asked, once the host has finished
 * handling that input.  Asks for the same instance before that merge into one event.
 * Returns 1 when the event is queued; 0 when the class is not
 * "MasterHandler", the instance is not one of the scene's, or the host
 * failed; then no event follows. */
#ifndef TALLYMARKER_INSTANCE_UPDATE_H
#define TALLYMARKER_INSTANCE_UPDATE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define INSTANCE_UPDATE_GLOBAL "Instance Update"

typedef int32_t (*InstanceUpdate)(const char *className, void *instance);

#ifdef __cplusplus
}
#endif

#endif
