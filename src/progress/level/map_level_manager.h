#pragma once

#include "platform/scene/component.h"

namespace nuvi {

class Camera;
class Image;

/// The road of all levels, with Nuvi standing on hers.
class MapLevelManager : public Component {
public:
    static void Describe(Schema<MapLevelManager>& schema);

    /// One for each level. Its children are the mark of the current level, that of a passed one, and the number.
    std::vector<Ref<Object>> ListOfLevels;
    /// What scrolls.
    Ref<Object> Case;
    /// Moved onto the current level.
    Ref<Object> Pivot;
    /// Where she really stands: `portraitCamera` films her there for `portrait`, which is on the map.
    Ref<Object> PivotForChar;
    Ref<Camera> portraitCamera;
    Ref<Image> portrait;

    void Close();
    void SetIt();
    void CallCharAndSetParentInPivot();

    void OnStart() override;
};

}  // namespace nuvi
