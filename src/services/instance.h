#pragma once

#include "platform/scene/component.h"

namespace nuvi {

/// Makes `component` the `instance` unless another holds it; a later copy then removes its object and gets false.
template <class T>
bool ClaimInstance(Ref<T>& instance, T& component) {
    if (!instance) instance = component;
    if (instance.Pointer() == &component) return true;
    component.Owner().SetActive(false);
    component.Owner().Destroy();
    return false;
}

/// A component of which there is one, made when it is first asked for, that outlives every scene.
template <class T>
class Lasting : public Component {
public:
    static T& Instance() { return m_instance ? *m_instance : *Object::Create({})->template Add<T>(); }
    static bool IsInited() { return static_cast<bool>(m_instance); }

protected:
    /// For `OnCreate`. False for a second one, which goes again.
    bool Claim(std::string objectName) {
        if (!ClaimInstance(m_instance, static_cast<T&>(*this))) return false;
        Owner().name = std::move(objectName);
        Owner().KeepAcrossScenes();
        return true;
    }

private:
    static inline Ref<T> m_instance;
};

}  // namespace nuvi
