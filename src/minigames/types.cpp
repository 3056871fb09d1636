/*
 * Puts the component types of the mini-games into one registry: those of the shared frame first,
 * then a group for each game, with its manager ahead of the things that belong to it.
 */
#include "minigames/types.h"

#include "minigames/bubbles/zuraza_zozir_manager.h"
#include "minigames/cake/spiral_manager.h"
#include "minigames/crossing/ridu_vezoro_manager.h"
#include "minigames/frame/stage.h"
#include "minigames/frog/flip_the_frog_manager.h"
#include "minigames/frog/frog_things.h"
#include "minigames/ring/jump_ring_manager.h"
#include "minigames/river/cube_surf_manager.h"
#include "minigames/river/river_things.h"
#include "minigames/swing/stickman_manager.h"
#include "minigames/tower/stack_jump_manager.h"
#include "minigames/tower/tower_things.h"

namespace nuvi {

// The registry comes by reference and is only added to, so the caller decides when this runs. A
// new component of a game joins that game's group here, and its header the list above.
void RegisterMiniGameTypes(TypeRegistry& types) {
    types.Add<MiniGameControl, MiniGameSound, PressArea, Backdrop>();
    types.Add<ZurazaZozirManager, BubbleControl>();
    types.Add<SpiralManager, SpiralPlayer>();
    types.Add<RiduVezoroManager, CubeMovement, RiduVezoroSlot, RiduVezoroCarCreator>();
    types.Add<FlipTheFrogManager, PlayerMOve, CameraFollow, CoinTrigger>();
    types.Add<JumpRingManager, RingJump, TriggerBallIn>();
    types.Add<CubeSurfManager, PlayerMove, BoxPlayer, BoxMove, EnvironmentMove, PointTrigger>();
    types.Add<StickmanManager, Player, CameraMovement, AnchorSystem, AnchorComponent>();
    types.Add<StackJumpManager, PlayerJumpJump, ObstacleMoveJump, CameraFollowJump, TriggerPoint, TriggerDetectSide,
              JumpCue>();
}

}  // namespace nuvi
