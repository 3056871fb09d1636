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

}  // namespace nuvi
