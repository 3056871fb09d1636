#pragma once

#include "platform/render/bitmap.h"
#include "platform/scene/schema.h"
#include "platform/ui/toggle.h"

namespace nuvi {

/// The colouring page's tools, palettes and buttons.
class DrawUIController : public Component {
public:
    static void Describe(Schema<DrawUIController>& schema);

    std::vector<Color> penColors1, penColors2, bucketColors;
    /// Each has a "Content", whose entries hold a pen at rest and a raised one.
    Ref<Object> penList1, penList2, bucketList;
    Ref<Object> toolBar;
    Ref<Button> btnBack, btnCamera, btnHelp;
    Ref<Object> tutorPopUp;

    Sequence ShowStartAnim();
    void OnClickReset();

    void OnStart() override;

private:
    /// A tool and its strip of colours.
    struct Palette {
        std::string toggleName;
        /// What its pens and their slots are named after.
        std::string pen;
        Ref<Object> strip;
        std::vector<Color> colors;
        /// Nothing for the bucket.
        std::optional<int> brushSize;
        float shownY;
        float restingY;
        /// How long the others take to go when this one is chosen.
        float secondsToHideOthers;
        Ref<Object> selected;
    };

    void Prepare(Palette& palette);
    static void TakeColor(const Palette& palette, const Object& entry);
    static void ClickEntry(Palette& palette, Ref<Object> entry);
    void OnSelectTool(Ref<Toggle> t);
    void ShowOnly(const Palette& chosen);
    void PlaySelectTool();
    static void GoBack();
    static void TakeSnapshot();

    std::vector<Palette> palettes_;
    Ref<Toggle> _currentTool;
    Vec2 m_BtnBackPos{0}, m_BtnCameraPos{0};
};

}  // namespace nuvi
