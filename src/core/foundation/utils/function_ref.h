#pragma once

#include <memory>
#include <type_traits>
#include <utility>

// A callable handed down a call, neither copied nor allocated: it refers to the caller's
// callable, which must outlive the call. Lets a function defined in a .cpp file take a lambda.
template <typename Signature>
class FunctionRef;

template <typename Result, typename... Arguments>
class FunctionRef<Result(Arguments...)> {
public:
    template <typename Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
             std::is_invocable_r_v<Result, Callable&, Arguments...>)
        FunctionRef(Callable&& callable)
        : m_callable(const_cast<void*>(static_cast<const void*>(std::addressof(callable))))
        , m_call([](void* target, Arguments... arguments) -> Result {
            return (*static_cast<std::remove_reference_t<Callable>*>(target))(
                std::forward<Arguments>(arguments)...);
        }) {}

    Result operator()(Arguments... arguments) const {
        return m_call(m_callable, std::forward<Arguments>(arguments)...);
    }

private:
    void* m_callable;
    Result (*m_call)(void*, Arguments...);
};
