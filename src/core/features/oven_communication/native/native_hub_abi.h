#pragma once

// The C interface between the application and the native oven-communication library.
// Kept in plain C so that whatever stands in for the library can include it.
// NOLINTBEGIN(modernize-*): C has neither <cstdint>, using nor (void)-free prototypes.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// One message that the library posts to a receive port: the signal id, the encoded message and
// the attachment. A null pointer stands for a missing item, read as an empty byte array. The host
// copies everything before its post function returns, so the memory stays the caller's.
typedef struct KmvNativeMessage {
    int64_t signalId;
    const uint8_t* bytes;
    intptr_t byteCount;
    const uint8_t* attachment;
    intptr_t attachmentLength;
} KmvNativeMessage;

// The host's function for posting a message to a receive port; 1 when it was queued, 0 otherwise.
typedef uint8_t (*KmvNativePostFunction)(int64_t port, const KmvNativeMessage* message);

// The library's entries, looked up by name.
typedef uint8_t (*KmvHubStorePostCallback)(KmvNativePostFunction postFunction);
typedef void (*KmvHubPreparePort)(intptr_t port);
typedef void (*KmvHubStartLogic)(void);
typedef void (*KmvHubStopLogic)(void);
// Ownership of both buffers passes to the library, which releases them with free().
typedef void (*KmvHubSendSignal)(intptr_t signalId, uint8_t* bytes, intptr_t byteCount,
                                 uint8_t* attachment, intptr_t attachmentLength);

#ifdef __cplusplus
}
#endif
// NOLINTEND(modernize-*)
