#pragma once

#include <QString>

#include <any>
#include <memory>
#include <typeindex>
#include <unordered_map>

// Application-wide singletons by type: the configuration, the manuals, the database
// and the package information. Registered once at start-up, never replaced.
class ServiceRegistry {
public:
    static ServiceRegistry& instance();

    template <typename T>
    void registerSingleton(std::shared_ptr<T> object) {
        m_objects[std::type_index(typeid(T))] = std::move(object);
    }

    template <typename T>
    bool isRegistered() const {
        return m_objects.contains(std::type_index(typeid(T)));
    }

    // nullptr when nothing of that type is registered.
    template <typename T>
    std::shared_ptr<T> get() const {
        const auto it = m_objects.find(std::type_index(typeid(T)));
        if (it == m_objects.end())
            return nullptr;
        return std::any_cast<std::shared_ptr<T>>(it->second);
    }

    // Tests start each case from an empty registry.
    void clear() { m_objects.clear(); }

private:
    ServiceRegistry() = default;
    std::unordered_map<std::type_index, std::any> m_objects;
};
