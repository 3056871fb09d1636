#pragma once

#include "platform/render/bitmap.h"
#include "platform/scene/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace nuvi {

/// A yes or no question. The answer comes once it has closed.
class GameAlert : public Component {
public:
    static inline Ref<GameAlert> Instance;
    static void Describe(Schema<GameAlert>& schema);

    Ref<Image> mask;
    Ref<Object> container;
    Ref<Button> btnClose, btnNo, btnYes;
    Ref<Text> text;
    Ref<Image> picture;

    /// Without a callback it can only be closed. `picture` shows what is asked about, for a child who cannot read.
    static void Show(std::string info, std::function<void(bool)> callBack, const std::string& picture);
    void OnClickClose() { Start(CloseAnim(false)); }
    void OnClickYes() { Start(CloseAnim(true)); }

    void OnCreate() override { Instance = this; }
    void OnStart() override { Start(OpenAnim()); }

private:
    void SwitchButtons(bool on);
    Sequence OpenAnim();
    Sequence CloseAnim(bool answer);

    std::function<void(bool)> callBack;
};

/// Photographs the scene, and hands the photo to the host if the child wants to keep it.
class CameraPopUp : public Component {
public:
    static void Describe(Schema<CameraPopUp>& schema);

    Ref<Image> mask;
    Ref<Object> container;
    /// The flash.
    Ref<Image> lights;
    Ref<Image> img;
    nuvi::LayerMask LayerMask;

    static void Show();
    static void saveImageToAblum(const std::string& bytes);
    void OnClickDownload();
    Sequence OnClickClose();

    void OnStart() override { Start(TakePhoto()); }

private:
    Sequence TakePhoto();

    /// The photo as a PNG, from the first download on.
    std::string m_bytes;
};

namespace Tervan::Framework {

/// A plain dialog with a title, a message and one or two buttons. The callback gets the pressed button's number.
class NativeAlert : public Component {
public:
    static void Describe(Schema<NativeAlert>& schema);
    static int Count() { return _Count; }

    Ref<Object> block;
    Ref<Image> mask;
    Ref<Object> container;
    Ref<Text> title, info, btn1Text, btn2Text;
    std::vector<Ref<Object>> lines;
    std::string btn0 = "CLOSE", btn1 = "YES", btn2 = "NO";

    /// An empty text leaves the template's own.
    static Ref<NativeAlert> Create(const std::string& info, const std::string& title, int btnCount,
                                   std::function<void(int)> callBack);
    static Ref<NativeAlert> Create(const std::string& info, std::function<void(int)> callBack, const std::string& title,
                                   int btnCount) {
        return Create(info, title, btnCount, std::move(callBack));
    }
    void SetParent(Ref<Object> parent);
    Sequence OnClickButton(int flag);

    void OnStart() override { Start(OpenAnim()); }
    void OnDestroy() override { *_Count -= counted_; }

private:
    static inline PerRun<int> _Count{0};

    Sequence OpenAnim();

    std::function<void(int)> _callback;
    int _btnCount = 2;
    bool counted_ = false;
};

}  // namespace Tervan::Framework
}  // namespace nuvi
