#include "core/foundation/service_registry.h"

// Created on the first call, which C++ makes thread-safe.
ServiceRegistry& ServiceRegistry::instance() {
    static ServiceRegistry registry;
    return registry;
}
