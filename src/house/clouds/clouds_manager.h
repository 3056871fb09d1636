#pragma once

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "platform/scene/template.h"
#include "services/places.h"

namespace nuvi {

class Image;

enum class NeedCloud { Food, Washing, Teeth, Sleep };

/// The thought cloud over Nuvi's head that suggests what to do. One at a time, and not too often.
class CloudsManager : public Component {
public:
    /// Where a tap on a cloud leads.
    enum class States {
        Kitchen,
        Teeths,
        Bathroom,
        Sleep,
        MakeUp,
        MiniGame,
        Stickers,
        DrawPaint,
        CatchRoom,
        MusicRoom,
        Cuddle
    };

    static constexpr int kOrder = -20;
    static void Describe(Schema<CloudsManager>& schema);

    Ref<Object> CaseForClouds;
    /// By `NeedCloud`.
    std::vector<Template> ListOfClouds;
    /// For when she is sad, and for when she is content.
    std::vector<Template> HappinesClouds;
    std::vector<Template> OtherClouds;
    /// Of the holder, by her pose slot; later slots take the last.
    std::vector<Vec2> PositionsCaseForClouds;

    void CreateCloud(NeedCloud need);
    void CreateCloudHappy();
    void CreateCloudOther();
    bool RulesCloud() const;
    bool RulesCreateNewCloud() const;

    void DirectRemoveCloud() { CaseForClouds->DestroyChildren(); }
    /// Also lets the next one come at once.
    void RemoveClouds();
    void ResetTime();
    void SetNewTime();
    void GoToRoom(Pose slot);

    void OnCreate() override { ResetTime(); }

private:
    bool MayCreate() const { return RulesCreateNewCloud() && RulesCloud(); }
    void Show(const Template& cloud);

    double StartTime = 0;
};

/// One cloud: its picture, and where a tap on it leads.
class CloudPanel : public Component {
public:
    static void Describe(Schema<CloudPanel>& schema);

    CloudsManager::States WhereToGo = CloudsManager::States::Cuddle;
    std::vector<Asset<Sprite>> SprtToSet;
    Ref<Image> ImgToset;

    void RefreshImg();
    void GoTo();
    void CloseCloud();

    void OnEnable() override;

private:
    void Navigate() const;

    std::string AdOnName;
};

}  // namespace nuvi
