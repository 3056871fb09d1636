#pragma once

#include "activities/make_up/paint_room.h"

namespace nuvi {

class Image;

/// Blusher, eye shadow, lipstick and face paint, put on with a finger.
class MakeUpManagerNew : public PaintRoom {
public:
    static inline Ref<MakeUpManagerNew> instance;
    static void Describe(Schema<MakeUpManagerNew>& schema);

    /// Follows the finger during a stroke.
    Ref<Object> ObjectToMove;
    /// A tool for each class, each with a Tip in the chosen colour, and then the eraser.
    std::vector<Ref<Object>> ListOfMakeUpDrag;
    /// Hidden while the nails room is open.
    std::vector<Ref<Object>> EDList;

    void SetColor(int position, Color color) override;
    void GoToNails();
    void EDAll(bool shown) { SetActive(EDList, shown); }
    void Close();
    /// The daily task's reward: opens the next colour of the eyes. It needs no room.
    static void CollectTaskMakeUp();
    /// Whether that reward still has a colour to give.
    static bool HasLockedColour();
    /// No colour here is offered for a video, so a video's reward finds nothing to give.
    void CollectWV();

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void BeginStroke() override;
    void EndStroke(bool coloured) override;
};

/// Her two paws, each painted in a close-up. It lies over the make-up room.
class NailsManager : public PaintRoom {
public:
    static void Describe(Schema<NailsManager>& schema);

    Ref<PaintableTexture> paws;
    /// Grows and slides for a close-up, which brings it up to the middle of the screen.
    Ref<Object> table;
    Ref<Object> ClassHolder;
    Ref<Object> ButtonBack;
    Ref<Object> ButtonClose;
    Ref<Object> zones;
    std::vector<Ref<Object>> Tutorials;

    /// Brings the paw at `x` to the middle.
    Sequence GoToNails(float x);
    Sequence GoBack();
    void SetColor(int position, Color color) override;
    void Close();
    /// Opens the next colour of the stars. Nothing calls it yet; it is the twin of the make-up room's reward.
    static void CollectTaskNails();

    void OnStart() override;

private:
    void EDPanel(bool open);
    void GoToTut(int step);
    void EndStroke(bool coloured) override;

    int tutorialcount = 0;
    /// Where the table stands in the overview, low enough to show the wall.
    float tableRestY_ = 0;
};

}  // namespace nuvi
