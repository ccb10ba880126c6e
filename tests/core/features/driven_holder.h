#pragma once

#include <type_traits>
#include <utility>

// A holder whose state a test can set directly, as a later operation of the holder would.
template <typename Holder>
class DrivenHolder : public Holder {
public:
    using State = std::decay_t<decltype(std::declval<const Holder&>().state())>;

    void drive(State state) { this->emitState(std::move(state)); }
};
