#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

// The colouring book's own way in: "ColouringLaunch", "HomePage", "SelectPage". The house leads straight to "Map".
namespace nuvi {

class LanuchManager : public Component {
public:
    static void Describe(Schema<LanuchManager>& schema) { NUVI_FIELDS(schema, block); }

    Ref<Image> block;

    void OnStart() override { Start(Launch()); }

private:
    Sequence Launch();
};

class HomePageUIController : public Component {
public:
    static void Describe(Schema<HomePageUIController>& schema);

    Ref<Toggle> btnMusic, btnSound;
    Ref<Object> title;
    Ref<Button> btnStart;
    Ref<Object> left, right;
    Asset<AudioClip> bgm;

    void OnStart() override { Start(Enter()); }
    void OnFrame() override;

private:
    Sequence Enter();
    void Connect();
};

class SelectPageUIController : public Component {
public:
    struct DrawPaintingClass {
        static void Describe(Schema<DrawPaintingClass>& schema) { NUVI_FIELDS(schema, Locker); }
        Ref<Object> Locker;
    };
    static void Describe(Schema<SelectPageUIController>& schema);

    std::vector<DrawPaintingClass> PaintClasses;
    /// Has an animator, and a text as its first child.
    Ref<Object> ShowTip;
    Template PrefsSavePrefab;

    void ClickIcon(Ref<Object> go);
    void GoToLevel(int i);
    void ShowTipLevel(int Level);
    void OnClickHome();

    void OnStart() override;

private:
    void CreatePrefabCoinBar();
    void CheckLevel();
    Sequence Tip(int level);
};

/// Pulses once under the finger.
class SelectIconAnim : public Component {
public:
    static void Describe(Schema<SelectIconAnim>& schema) { NUVI_FIELDS(schema, during); }

    float during = 0.5f;

    void OnStart() override { _baseScale = Owner().LocalScale().x; }
    void OnPointerDown() override;

private:
    float _baseScale = 1;
};

/// The class that an icon of the select page stands for.
class LockIcon : public Component {
public:
    static void Describe(Schema<LockIcon>& schema) { NUVI_FIELDS(schema, id, autoId); }

    int id = 0;
    /// Takes its place among its siblings as `id`.
    bool autoId = true;

    void OnStart() override {
        if (autoId) id = Owner().SiblingIndex();
    }
};

}  // namespace nuvi
