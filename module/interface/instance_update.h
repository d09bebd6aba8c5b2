/* The global "Instance Update": the lookup returns this function itself.
 *
 * A module calls it with a server class name and one of its instances; the
 * host then calls that instance's event callback once, after the callback
 * that asked has returned.  The host copies the class name. */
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
