#pragma once

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"

namespace nuvi {

/// The day's task set: it counts what the child does, pays the rewards and fills the house's to-do panel.
class TaskCurrect : public Component {
public:
    static constexpr int kMostTasks = 7;
    static inline Ref<TaskCurrect> instance;
    static void Describe(Schema<TaskCurrect>& schema);

    struct Task {
        /// The number of the row's title.
        int OrderTranslate = 0;
        /// What to do, and what it gives.
        std::array<Asset<Sprite>, 2> ImageToSet;
        bool IsCollected = false;
        /// The kind, in any case.
        std::string WhatCollect;
        /// The first is the progress that completes it.
        std::vector<int> Values;
        int HowMuchHave = 0;
        /// Offered: its row shows and its reports count.
        bool CanUse = false;

        static void Describe(Schema<Task>& schema) {
            NUVI_FIELDS(schema, OrderTranslate, ImageToSet, WhatCollect, Values);
        }
        /// Counts a report. True when that completed the task, whose reward is then given.
        bool Check(int add, int order);
        /// A task is offered only while it has something to give.
        void CheckState();
        /// False once all that it gives is hers, as when she has bought the last item of its class.
        bool HasSomethingToGive() const;
        /// What its row shows that it gives: for the next item of a class not yet given, that very item, as it
        /// stands now.
        Asset<Sprite> RewardPicture() const;
    };

    std::vector<Task> ListOfTasks;
    /// A row. Child 0 is the title, children 1 and 2 hold the pictures two levels down, child 5 is the tick.
    Template Prefab;
    Template Line;

    /// In the save file.
    static std::string ProgressKey(int order);
    /// The text key of a row's title, by the task's `OrderTranslate`.
    static std::string TitleKey(int title);
    /// `SendMessagee` on the live set, if there is one.
    static void Report(const std::string& what, int add);
    void SendMessagee(const std::string& what, int add);

    void CreatePrefab(int i);
    void CreateLine();
    void CheckCount() { Start(CheckCountt()); }
    void CallToDo() { Start(WaitCall()); }
    /// Takes the child to where a task of that kind is done.
    void AdListener(const std::string& WhatCollect);
    /// Shows on each row what its task gives now, which a purchase may have changed since the list was built.
    void ShowRewards();

    // The rewards: task_kinds.cpp.
    static void CollectCather();
    static void CollectDancing();
    static void CollectSpiral();
    static void CollectSpiral2();
    static void CollectRing();
    static void CollectRing2();
    static void CollectDesert();
    static void CollectDesert2();
    static void CollectDesertCheaf();
    static void CollectDesertCheaf2();
    static void CollectSpaceRanger();
    static void CollectSpaceRanger2();
    static void CollectJumpTop();
    static void CollectJumpTop2();
    static void CollectFlyingFruit();
    static void CollectFlyingFruit2();
    static void CollectRiduVezoro();
    static void CollectRiduVezoro2();

    void OnBuilt() override;
    void OnCreate() override;
    void OnEnable() override;

private:
    void TickRow(int order);
    /// Fills the ring of a row that is not done yet as far as its task has come.
    void ShowProgress(int order);
    void ShowReward(int order);
    Sequence CheckCountt();
    Sequence WaitCall();
    Sequence WaitSec(std::string kind);
    Sequence LaunchPlayGround(std::string room);
    Sequence LaunchMakeUp();
    Sequence LaunchWardrobe();
    Sequence LaunchMiniGame(std::string kind);

    std::array<Ref<Object>, kMostTasks> rows_;
    /// A launch is under way.
    bool clicked = false;
};

}  // namespace nuvi
