#pragma once

#include "platform/core/names.h"
#include "platform/scene/run.h"
#include "platform/scene/scenes.h"
#include "services/instance.h"

namespace nuvi {

/// The base of a component that exists once, is found or made on demand, and outlives scenes.
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> instance;

    /// Empty once the game is quitting.
    static Ref<T> GetInstance(const std::string& objectName = TypeName(typeid(T))) {
        if (m_applicationIsQuitting) return {};
        if (!instance) instance = Scenes::Find<T>();
        if (!instance) instance = Object::Create(objectName)->Add<T>();
        return instance;
    }

    void OnCreate() override {
        if (ClaimInstance(instance, static_cast<T&>(*this))) Owner().KeepAcrossScenes();
    }
    void OnQuit() override { m_applicationIsQuitting = true; }

private:
    static inline PerRun<bool> m_applicationIsQuitting{false};
};

}  // namespace nuvi
