// A library named like the oven library that lacks hub_start_logic. It describes every signal it
// is sent in a log line and answers with DisconnectOvenOutputData, so a test can see exactly
// which buffers the bridge passed.

#include "native_hub_abi.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(_WIN32)
#define PARTIAL_HUB_EXPORT __declspec(dllexport)
#else
#define PARTIAL_HUB_EXPORT __attribute__((visibility("default")))
#endif

namespace {
KmvNativePostFunction postFunction = nullptr;
intptr_t receivePort = 0;

std::string hex(const uint8_t* bytes, intptr_t count) {
    std::string text;
    char digits[4];
    for (intptr_t i = 0; i < count; ++i) {
        std::snprintf(digits, sizeof digits, i == 0 ? "%02x" : " %02x", bytes[i]);
        text += digits;
    }
    return text;
}

void post(int64_t signalId, const std::string& attachment) {
    const KmvNativeMessage message{signalId, nullptr, 0,
                                   reinterpret_cast<const uint8_t*>(attachment.data()),
                                   intptr_t(attachment.size())};
    postFunction(receivePort, &message);
}
} // namespace

extern "C" {
PARTIAL_HUB_EXPORT uint8_t hub_store_post_callback(KmvNativePostFunction function) {
    postFunction = function;
    return 1;
}

PARTIAL_HUB_EXPORT void hub_prepare_port(intptr_t port) {
    receivePort = port;
}

PARTIAL_HUB_EXPORT void hub_stop_logic(void) {}

PARTIAL_HUB_EXPORT void hub_send_signal(intptr_t signalId, uint8_t* bytes, intptr_t byteCount,
                                        uint8_t* attachment, intptr_t attachmentLength) {
    post(-1, "signal " + std::to_string(signalId) + ": [" + hex(bytes, byteCount) +
                 "]; attachment " + (attachment ? "buffer" : "null") + " of " +
                 std::to_string(attachmentLength) + " bytes");
    post(3, std::string());
    std::free(bytes);
    std::free(attachment);
}
}
