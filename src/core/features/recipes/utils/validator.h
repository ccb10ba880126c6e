#pragma once

#include "core/features/recipes/utils/rule.h"

#include <QList>

#include <utility>

// An ordered list of rules. The result holds every constraint that any rule gives, ordered
// by the first rule that gave it; no rule takes a value away.
template <typename Value, typename ConstraintSet>
class Validator {
public:
    using RuleType = Rule<Value, ConstraintSet>;

    explicit Validator(QList<RuleType> rules)
        : m_rules(std::move(rules)) {}

    ConstraintSet validate(const Value& value) const {
        ConstraintSet result;
        for (const RuleType& rule : m_rules)
            result.unite(rule.validate(value));
        return result;
    }

private:
    QList<RuleType> m_rules;
};
