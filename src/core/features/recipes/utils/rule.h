#pragma once

#include <functional>
#include <utility>

// One validation rule: a function from a value to the constraints it gives rise to.
template <typename Value, typename ConstraintSet>
class Rule {
public:
    using Check = std::function<ConstraintSet(const Value&)>;

    explicit Rule(Check check)
        : m_check(std::move(check)) {}

    ConstraintSet validate(const Value& value) const { return m_check(value); }

private:
    Check m_check;
};
