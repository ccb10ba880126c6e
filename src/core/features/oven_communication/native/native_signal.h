#pragma once

// One received message of the native library, as carried by that kind's stream.
// The attachment that came with it is not kept.
template <typename Message>
struct NativeSignal {
    Message message;
};
