// The five entries of the stand-in oven-communication library.

#include "hub_runtime.h"

#include <type_traits>

#if defined(_WIN32)
#define HUB_EXPORT __declspec(dllexport)
#else
#define HUB_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
// Answers 1 in every case, also for a null function, which turns posting off.
HUB_EXPORT uint8_t hub_store_post_callback(KmvNativePostFunction postFunction) {
    HubRuntime::instance().storePostFunction(postFunction);
    return 1;
}

HUB_EXPORT void hub_prepare_port(intptr_t port) {
    HubRuntime::instance().preparePort(port);
}

HUB_EXPORT void hub_start_logic(void) {
    HubRuntime::instance().start();
}

HUB_EXPORT void hub_stop_logic(void) {
    HubRuntime::instance().stop();
}

// Both buffers change owner here: the runtime copies what it needs and releases them with
// std::free, so they must come from malloc and the caller must not touch them afterwards.
HUB_EXPORT void hub_send_signal(intptr_t signalId, uint8_t* bytes, intptr_t byteCount,
                                uint8_t* attachment, intptr_t attachmentLength) {
    HubRuntime::instance().receive(signalId, bytes, byteCount, attachment, attachmentLength);
}
}

// A signature that drifts from the function type declared for its entry stops the build here.
static_assert(std::is_same_v<decltype(&hub_store_post_callback), KmvHubStorePostCallback>);
static_assert(std::is_same_v<decltype(&hub_prepare_port), KmvHubPreparePort>);
static_assert(std::is_same_v<decltype(&hub_start_logic), KmvHubStartLogic>);
static_assert(std::is_same_v<decltype(&hub_stop_logic), KmvHubStopLogic>);
static_assert(std::is_same_v<decltype(&hub_send_signal), KmvHubSendSignal>);
