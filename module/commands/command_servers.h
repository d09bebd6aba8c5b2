// The activations of the module's Layout commands, for its server table.
// Each takes (version, global lookup, GenericCommandLocal, server data),
// refuses every version but 2 with 1, and otherwise does its work and
// returns 0.
#pragma once

#include <cstdint>

#include "module_header.h"

namespace tallymarker {

int32_t jumpToRenderFirstFrame(int32_t version, GlobalLookup lookup, void *localRecord, void *);
int32_t jumpToRenderLastFrame(int32_t version, GlobalLookup lookup, void *localRecord, void *);
int32_t jumpToPreviewFirstFrame(int32_t version, GlobalLookup lookup, void *localRecord, void *);
int32_t jumpToPreviewLastFrame(int32_t version, GlobalLookup lookup, void *localRecord, void *);

int32_t nextFrameByRenderStep(int32_t version, GlobalLookup lookup, void *localRecord, void *);
int32_t previousFrameByRenderStep(int32_t version, GlobalLookup lookup, void *localRecord, void *);
int32_t nextFrameByPreviewStep(int32_t version, GlobalLookup lookup, void *localRecord, void *);
int32_t previousFrameByPreviewStep(int32_t version, GlobalLookup lookup, void *localRecord, void *);

int32_t setRenderRangeToPreviewRange(int32_t version, GlobalLookup lookup, void *localRecord,
                                     void *);
int32_t setPreviewRangeToRenderRange(int32_t version, GlobalLookup lookup, void *localRecord,
                                     void *);

int32_t jumpToNextMarker(int32_t version, GlobalLookup lookup, void *localRecord, void *);
int32_t jumpToPreviousMarker(int32_t version, GlobalLookup lookup, void *localRecord, void *);
int32_t jumpToNextMarkerGroup(int32_t version, GlobalLookup lookup, void *localRecord, void *);
int32_t jumpToPreviousMarkerGroup(int32_t version, GlobalLookup lookup, void *localRecord, void *);

int32_t markFrame(int32_t version, GlobalLookup lookup, void *localRecord, void *);
int32_t unmarkFrame(int32_t version, GlobalLookup lookup, void *localRecord, void *);

// The shared bodies of the twelve "Mark Frame As Key N" and "Jump To Marker
// At Key N" servers, N from 1 to 12.
int32_t markFrameAsKey(int32_t key, int32_t version, GlobalLookup lookup, void *localRecord);
int32_t jumpToKey(int32_t key, int32_t version, GlobalLookup lookup, void *localRecord);

}  // namespace tallymarker
