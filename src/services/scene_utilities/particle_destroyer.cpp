/*
 * Ends an effect by the route that Delay selects: a positive one is timed from OnStart, and
 * exactly 0 makes OnFrame watch the particles.
 */
#include "services/scene_utilities/particle_destroyer.h"

#include "platform/particles/particle_effect.h"

namespace nuvi {

void ParticleDestroyer::OnStart() {
    ps = Get<ParticleEffect>();
    if (Delay <= 0) return;
    if (OnlyDisable) {
        // The sequence must outlast its object's deactivation, because TimedHide may hide it
        // before waiting.
        StartInScene(TimedHide());
    } else {
        Owner().DestroyAfter(Delay);
    }
}

void ParticleDestroyer::OnFrame() {
    if (Delay != 0 || !ps || ps->IsAlive()) return;
    if (OnlyDisable) {
        Owner().SetActive(false);
    } else {
        Owner().Destroy();
    }
}

Sequence ParticleDestroyer::TimedHide() {
    if (EnableDelay) Owner().SetActive(false);
    co_await RealSeconds(Delay);
    Owner().SetActive(EnableDelay);
}

}  // namespace nuvi
